// Finding the UI parts of an object without run-time type casts (internal to the UI): each
// rect transform, canvas, canvas group, mask and graphic enters itself in a table when made,
// so a walk over a canvas asks the table instead of casting every component.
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

// `part` is the component as its own class (RectTransform*, Graphic*, ...).
void enterUiPart(const Component* c, UiRole role, void* part);
void leaveUiPart(const Component* c);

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
