// A listener pointer that reads as none once the component behind it is removed, and a call
// through it that goes through the engine's fault guard.
#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace orca {

template <class L>
class WeakListener {
 public:
  WeakListener() = default;
  explicit WeakListener(L* l) : p_(l) {
    if (const auto* t = dynamic_cast<const Tracked*>(l)) {
      tracked_ = true;
      slot_ = t->liveSlot();
      gen_ = t->liveGen();
    }
  }
  L* get() const {
    if (!p_ || (tracked_ && !Tracked::alive(slot_, gen_))) return nullptr;
    return p_;
  }
  // Calls `fn(listener)` when it still lives; a fault in it is logged and goes no further.
  template <class Fn>
  void call(const char* what, Fn&& fn) const {
    L* l = get();
    if (!l) return;
    engine().call(dynamic_cast<Component*>(l), what, [&] { fn(*l); });
  }

 private:
  L* p_ = nullptr;
  bool tracked_ = false;
  uint32_t slot_ = 0, gen_ = 0;
};

}  // namespace orca
