// The immediate-mode GUI for onGUI callbacks: each call draws (and, for controls, reacts to the
// pointer) at once, in screen pixels measured from the top-left. Controls return their new
// value; a button returns true on the frame it is clicked (pressed and released inside it).
//
//   void onGUI() override {
//     Gui::label({10, 10, 200, 30}, "Score", style);
//     speed = Gui::horizontalSlider({10, 50, 200, 20}, speed, 0, 20);
//   }
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/ui_types.hpp"

namespace orca {

class Texture;

// How a label's text looks.
struct GUIStyle {
  int fontSize = 0;  // 0: 14 pixels
  Color textColor{1, 1, 1, 1};
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  AssetPtr<Font> font;  // none: the default font
};

class Gui {
 public:
  // Multiplies every colour drawn (textures, labels, controls).
  static Color color;

  static void label(const Rect& r, const std::string& text, const GUIStyle& style = {});
  static void drawTexture(const Rect& r, const std::shared_ptr<Texture>& texture);
  static void box(const Rect& r, const std::string& text = {});
  static bool button(const Rect& r, const std::string& text);
  static bool toggle(const Rect& r, bool value, const std::string& text);
  static float horizontalSlider(const Rect& r, float value, float leftValue, float rightValue);
  static float verticalSlider(const Rect& r, float value, float topValue, float bottomValue);
  static int toolbar(const Rect& r, int selected, const std::vector<std::string>& texts);

  // The backend's side: starts a pass for a screen of the given size with the mouse's state
  // (pixels, bottom-left origin), and gives what the pass drew (screen pixels, bottom-left origin).
  static void beginPass(int width, int height, vec2 pointer, bool pointerDown);
  static const DrawList& drawn();
};

}  // namespace orca
