// Small helpers the services use to build their UI (fader covers, the test advert, the banner,
// the daily-reward panel) from the UI toolkit's components.
#pragma once
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/ui_types.hpp"

namespace orca {

class Button;
class Image;
class Text;

namespace ui {

// A rectangle under `parent`: anchors, pivot, anchored position and size (canvas units).
GameObject* rect(GameObject* parent, const std::string& name, vec2 anchorMin, vec2 anchorMax, vec2 pivot,
                 vec2 position, vec2 size);
// A rectangle that fills its parent.
GameObject* stretched(GameObject* parent, const std::string& name);
// The elements below sit at `anchor` of the parent (a fraction of it, also their pivot),
// moved by `position`.
constexpr vec2 kCentre{0.5f, 0.5f};

// A flat-colour image.
Image* image(GameObject* parent, const std::string& name, vec2 position, vec2 size, Color color,
             vec2 anchor = kCentre);
// A text; it does not take the pointer.
Text* text(GameObject* parent, const std::string& name, vec2 position, vec2 size, const std::string& content,
           int fontSize, Color color = {1, 1, 1, 1}, vec2 anchor = kCentre);
// A button with a centred label (the label is the button object's first child).
Button* button(GameObject* parent, const std::string& name, vec2 position, vec2 size, const std::string& label,
               Color color, vec2 anchor = kCentre);
Text* label(Button& button);

}  // namespace ui
}  // namespace orca
