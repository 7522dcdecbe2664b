// The UI's event system: each frame (after the frame updates) it lays the canvases out and, in
// a frame in which a pointer moved, pressed or scrolled and every fourth frame for a pointer that
// stays still, finds what each pointer is over — canvases from the highest sort order down, within a canvas the
// element drawn last first — and sends pointer events:
//   enter / exit as the pointer moves over objects;
//   down on press; up on release, then click when released over the object that took the press;
//   begin drag once a pressed pointer moves past the drag threshold, drag on each move, and on
//   release drop on the object under the pointer, then end drag on the dragged object.
// Hits count only on enabled graphics with raycastTarget set under an enabled canvas, outside
// canvas groups that let hits pass through. Each touch is a pointer of its own; the mouse is
// pointer -1.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/system.hpp"
#include "engine/ui/pointer_event.hpp"
#include "engine/ui/ui_input.hpp"
#include "engine/ui/ui_types.hpp"
#include "engine/ui/ui_walk.hpp"

namespace orca {

class Graphic;
class Canvas;

struct RaycastResult {
  Graphic* graphic = nullptr;
  GameObject* object = nullptr;
  int sortingOrder = 0;
  int depth = 0;  // drawing position within its canvas layer: higher is on top
};

class EventSystem : public System {
 public:
  EventSystem();
  ~EventSystem() override;
  static EventSystem* current();

  float dragThreshold = 10.0f;  // pixels

  void setInput(std::unique_ptr<UiInput> input) { input_ = std::move(input); }
  UiInput* input() const { return input_.get(); }

  // Lays out every canvas against the current screen size.
  static void layoutAll();
  // Everything that would catch a hit at a screen point, top-most first.
  std::vector<RaycastResult> raycastAll(vec2 screen) const;
  // The top-most object hit at a screen point, or null.
  GameObject* hit(vec2 screen) const;
  bool isPointerOverGameObject(int pointerId = -1) const;

  GameObject* selected() const { return selected_.get(); }
  void setSelected(GameObject* o);

  // Runs one frame of pointer and typing processing (called by the frame loop).
  void afterUpdate() override;
  void sceneActivated(Scene&) override;

 private:
  struct Pointer {
    PointerEvent event;
    bool pressed = false;
    bool seen = false;
    std::vector<Ref<GameObject>> hovered;  // the hovered object and its parents
  };
  static constexpr unsigned kStillPointerFrames = 4;
  bool pointersChanged() const;
  void process(const PointerSample& s);
  void press(Pointer& p);
  void release(Pointer& p);
  void move(Pointer& p);
  void hover(Pointer& p, GameObject* over);
  void dispatchTyping();
  GameObject* hitIn(const std::vector<UiLayer>& layers, vec2 screen) const;

  std::unique_ptr<UiInput> input_;
  std::map<int, Pointer> pointers_;
  std::vector<PointerSample> samples_;
  std::vector<UiLayer> layers_;  // the last tested frame's canvases, for hit tests
  unsigned frame_ = 0;
  Ref<GameObject> selected_;
  EventSystem* previous_ = nullptr;
};

// The screen rectangle (pixels, bottom-left origin) of a UI object, laid out now; nothing when
// the object has no rectangle or is not on a canvas.
std::optional<Rect> uiScreenRect(GameObject& o);

}  // namespace orca
