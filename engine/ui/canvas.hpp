// A canvas: the root of a tree of UI elements drawn over the cameras' picture. A screen-space
// canvas covers the window and is scaled from its reference resolution (1920 × 1080) to the
// window size; canvases draw, and take pointer hits, from the highest sort order down.
#pragma once
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace orca {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
 public:
  Canvas();

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  // A canvas inside another one draws with its parent's order unless this is set.
  bool overrideSorting = false;
  vec2 referenceResolution{1920, 1080};
  // 0 scales with the window's width, 1 with its height, values between blend the two.
  float matchWidthOrHeight = 0.5f;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  // Canvas units to screen pixels (1 for a world-space canvas).
  float scaleFactor() const;
  bool isRootCanvas() const;
  // The outermost enabled canvas this one sits in (itself when it is a root).
  Canvas* rootCanvas();
  // The order it draws in: its own, or its parent canvas's unless overrideSorting is set.
  int effectiveSortingOrder() const;
  RectTransform& rectTransform();

  // Enabled canvases that are active in the hierarchy, in no particular order.
  static const std::vector<Canvas*>& all();
};

}  // namespace orca
