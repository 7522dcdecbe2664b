// Weak references to scene objects and components. A removed target reads as none.
// Using an unset or removed reference through -> or * throws MissingReference; the engine
// catches it around every callback, logs one line naming class, field and object, and
// ends that callback only.
#pragma once
#include <exception>

#include "engine/core/liveness.hpp"

namespace orca {

struct MissingReference : std::exception {
  explicit MissingReference(const void* ref) : ref(ref) {}
  const char* what() const noexcept override { return "missing reference"; }
  const void* ref;  // address of the reference that was used, to name its field
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* t) { reset(t); }
  template <class U>
  Ref(const Ref<U>& o) { reset(o.get()); }
  Ref& operator=(T* t) {
    reset(t);
    return *this;
  }

  T* get() const {
    if (!t_ || !Tracked::alive(slot_, gen_)) return nullptr;
    return static_cast<T*>(t_);
  }
  T* operator->() const {
    T* p = get();
    if (!p) throw MissingReference(this);
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  // Raw target even if removed; for identity only (never dereference).
  const Tracked* raw() const { return t_; }

 private:
  void reset(T* t) {
    t_ = t;
    if (t) {
      slot_ = t->liveSlot();
      gen_ = t->liveGen();
    } else {
      slot_ = gen_ = 0;
    }
  }
  Tracked* t_ = nullptr;
  uint32_t slot_ = 0, gen_ = 0;
};

// Dereference a plain pointer the way a reference would: throw if null.
template <class T>
T& must(T* p) {
  if (!p) throw MissingReference(nullptr);
  return *p;
}

}  // namespace orca
