// Finding the UI parts of an object without run-time type casts (internal to the UI): each
// rect transform, canvas, canvas group, mask and graphic marks itself when made, so a walk over
// a canvas reads the marks instead of casting every component.
#pragma once
#include <cstdint>
#include <vector>

namespace orca {

class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class RectMask2D;
class RectTransform;

enum class UiRole : uint8_t { Rect, Canvas, Group, Mask, Graphic };

// Marks a component as one of the UI's parts (its constructor calls this).
void markUiPart(Component& c, UiRole role);
// Whether a component is the UI part `role`.
bool isUiPart(const Component& c, UiRole role);

struct UiParts {
  RectTransform* rect = nullptr;
  Canvas* canvas = nullptr;
  RectMask2D* mask = nullptr;
  std::vector<CanvasGroup*> groups;
  std::vector<Graphic*> graphics;
};

// The UI parts of `o`, in component order.
void uiPartsOf(const GameObject& o, UiParts& out);
RectTransform* uiRectOf(const GameObject& o);
Canvas* uiCanvasOf(const GameObject& o);

}  // namespace orca
