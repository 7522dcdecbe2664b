// Listener lists of UI controls (a button's clicks, a slider's value changes). Two kinds of
// listener: calls bound in scene files — an operation by name on a component of a target
// object, with an optional fixed argument — and functions added from code. Bound calls run
// first, in their order, then the functions in the order they were added.
//
// Scene files write a list as `onClick: {calls: [{target: Canvas/Menu, component: menu,
// method: PlayGame}]}`; `argument` gives a fixed argument ("3", "true", "Coins"). With no fixed
// argument, an operation that takes one receives the control's own value (the slider's value,
// the toggle's state).
//
// Copying a list (as copying a scene object does) keeps the bound calls only: functions added
// from code belong to the object they were added on.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/value.hpp"

namespace orca {

class Component;

struct PersistentCall {
  Ref<GameObject> target;
  std::string component;  // class name; empty: the first component of the target that has the operation
  std::string method;     // the operation's name
  std::string argument;   // fixed argument, converted to the operation's argument type
};

class UiEventBase {
 public:
  UiEventBase() = default;
  UiEventBase(const UiEventBase& o) : calls(o.calls) {}
  UiEventBase& operator=(const UiEventBase& o) {
    calls = o.calls;
    return *this;
  }
  virtual ~UiEventBase() = default;

  std::vector<PersistentCall> calls;

  void removeAllListeners() { functions_.clear(); }
  void removeListener(int id);
  // Bound calls plus functions.
  size_t listenerCount() const { return calls.size() + functions_.size(); }
  // Problems with the bound calls (missing target, unknown component or operation, a fixed
  // argument that does not fit), one line each, naming `where` (for example
  // "Button.onClick on 'Canvas/Play'").
  std::vector<std::string> check(const std::string& where) const;
  // The control that owns the list, used to name it in log lines.
  void setOwner(const Component* owner, const char* field) {
    owner_ = owner;
    field_ = field;
  }

 protected:
  int add(std::function<void(const Value&)> fn);
  void invokeAll(const Value& value);

 private:
  struct Function {
    int id;
    std::function<void(const Value&)> fn;
  };
  void invokeBound(const PersistentCall& call, const Value& value);
  std::string where() const;
  std::vector<Function> functions_;
  int nextId_ = 1;
  const Component* owner_ = nullptr;
  const char* field_ = "listener";
};

namespace detail {
inline Value toValue() { return {}; }
inline Value toValue(bool v) { return v; }
inline Value toValue(int v) { return v; }
inline Value toValue(float v) { return v; }
inline Value toValue(const std::string& v) { return v; }
template <class A>
A fromValue(const Value& v) {
  if constexpr (std::is_same_v<A, float>) {
    if (auto* f = std::get_if<float>(&v)) return *f;
  }
  if (auto* x = std::get_if<A>(&v)) return *x;
  return A{};
}
}  // namespace detail

// A listener list whose functions take the arguments A (none, or one bool, int, float or string).
template <class... A>
class UiEvent : public UiEventBase {
  static_assert(sizeof...(A) <= 1, "UI events carry at most one value");

 public:
  // Adds a function; the returned id removes it again.
  int addListener(std::function<void(A...)> fn) {
    return add([fn = std::move(fn)](const Value& v) {
      if constexpr (sizeof...(A) == 0) {
        (void)v;
        fn();
      } else {
        fn(detail::fromValue<std::decay_t<A>...>(v));
      }
    });
  }
  void invoke(A... a) { invokeAll(detail::toValue(a...)); }
};

}  // namespace orca
