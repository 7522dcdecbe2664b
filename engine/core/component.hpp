// The base of every component: lifecycle callbacks, enabled flag, timed sequences,
// delayed calls. Override only the callbacks a component needs; the engine calls frame,
// physics-step, late and GUI callbacks only on components that override them.
#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/liveness.hpp"
#include "engine/core/value.hpp"

namespace orca {

class GameObject;
class Transform;
class ComponentType;
class Collider;      // engine/physics
class Collider2D;    // engine/physics
struct Collision;    // engine/physics
struct PointerEvent; // engine/ui

enum Callback : uint8_t {
  kOnUpdate = 1,
  kOnFixedUpdate = 2,
  kOnLateUpdate = 4,
  kOnGui = 8,
};

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool isActiveAndEnabled() const { return inLists_; }
  bool started() const { return started_; }
  const ComponentType* type() const { return type_; }
  std::string className() const;

  // Lifecycle, in the order the engine calls them.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onGUI() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Physics events (the other collider).
  virtual void onTriggerEnter(Collider&) {}
  virtual void onTriggerStay(Collider&) {}
  virtual void onTriggerExit(Collider&) {}
  virtual void onCollisionEnter(Collision&) {}
  virtual void onCollisionExit(Collision&) {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onTriggerExit2D(Collider2D&) {}
  virtual void onCollisionEnter2D(Collider2D&) {}

  // Timed sequences; all end when this object is removed or deactivated.
  SequenceHandle startSequence(Co co);
  // Starts the sequence operation registered under `op`.
  SequenceHandle startSequence(std::string_view op);
  void stopSequence(SequenceHandle h);
  void stopAllSequences();

  // Delayed calls of this component's operations by name, in game time.
  void invoke(std::string_view op, float delay);
  void invokeRepeating(std::string_view op, float delay, float interval);
  void cancelInvoke();
  void cancelInvoke(std::string_view op);
  bool isInvoking(std::string_view op) const;

  // Engine internals.
  void bind(GameObject* o, const ComponentType* t) {
    object_ = o;
    type_ = t;
  }
  // A subsystem's mark on the components it walks every frame (the UI's rectangles, canvases and
  // graphics), so that a walk finds them without run-time casts; 0 when unmarked.
  uint8_t partKind() const { return partKind_; }
  void setPartKind(uint8_t kind) { partKind_ = kind; }
  void setCallbackMask(uint8_t m) { callbacks_ = m; }
  uint8_t callbackMask() const { return callbacks_; }
  void refreshActive();  // re-evaluates enabled && active in hierarchy
  void markRemoval() { removalPending_ = true; }
  bool removalPending() const { return removalPending_; }
  void runDestroy();     // disable, onDestroy, stop sequences, cancel calls
  void markStarted() { started_ = true; }
  int listIndex[4] = {-1, -1, -1, -1};
  std::vector<SequenceHandle> sequences;

 private:
  GameObject* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool inLists_ = false;
  bool removalPending_ = false;
  bool destroyed_ = false;
  uint8_t callbacks_ = 0;
  uint8_t partKind_ = 0;
};

// Which per-frame callbacks a component class overrides, found at compile time.
template <class T>
constexpr uint8_t callbackMaskOf() {
  uint8_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) m |= kOnUpdate;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) m |= kOnFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) m |= kOnLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::onGUI), void (Component::*)()>) m |= kOnGui;
  return m;
}

}  // namespace orca
