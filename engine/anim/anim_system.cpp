/*
 * Holds two process-wide lists of raw pointers, one of Animators and one of Animations, and
 * advances their entries once per afterUpdate, animators first. The lists own nothing, so a
 * component must take itself out before it is destroyed.
 */
#include "engine/anim/anim_system.hpp"

#include <algorithm>
#include <vector>

#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"

namespace orca {

namespace {

// The enabled ones, in the order they were enabled. Removal during a pass leaves a hole
// that the pass closes when it ends.
template <class T>
struct Tracker {
  std::vector<T*> items;
  bool iterating = false;
  bool holes = false;

  void add(T* t) {
    if (std::find(items.begin(), items.end(), t) == items.end()) items.push_back(t);
  }
  void remove(T* t) {
    auto it = std::find(items.begin(), items.end(), t);
    if (it == items.end()) return;
    // Erasing here would shift the later items under the running index and skip one. With A, B, C
    // listed and A removing B, the list becomes A, null, C and C still gets its turn.
    if (iterating) {
      *it = nullptr;
      holes = true;
    } else {
      items.erase(it);
    }
  }
  template <class Fn>
  void each(Fn&& fn) {
    iterating = true;
    // Goes by index and reads the size again each time, because a callback may add items and
    // reallocate the vector. Items added during the pass are visited in the same pass.
    for (size_t i = 0; i < items.size(); ++i)
      if (T* t = items[i]) fn(t);
    iterating = false;
    if (holes) std::erase(items, nullptr);
    holes = false;
  }
};

Tracker<Animator>& animators() {
  static Tracker<Animator> t;
  return t;
}

Tracker<Animation>& animations() {
  static Tracker<Animation> t;
  return t;
}

}  // namespace

void AnimSystem::afterUpdate() {
  Engine& e = engine();
  const float game = e.time.deltaTime, real = e.time.unscaledDeltaTime;
  animators().each([&](Animator* a) {
    e.call(a, "Animator", [&] { a->advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? real : game); });
  });
  animations().each([&](Animation* a) { e.call(a, "Animation", [&] { a->advance(game); }); });
}

void AnimSystem::add(Animator* a) { animators().add(a); }
void AnimSystem::remove(Animator* a) { animators().remove(a); }
void AnimSystem::add(Animation* a) { animations().add(a); }
void AnimSystem::remove(Animation* a) { animations().remove(a); }

}  // namespace orca
