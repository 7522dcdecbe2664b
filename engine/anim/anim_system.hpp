// Advances every enabled Animator and Animation once a frame, after the frame updates and
// before timed sequences and late updates, so parameters set in a frame show in that frame.
// Animators and animations add themselves while enabled; the system needs no backend and
// runs the same headless.
#pragma once
#include "engine/core/system.hpp"

namespace orca {

class Animator;
class Animation;

class AnimSystem : public System {
 public:
  void afterUpdate() override;

  static void add(Animator* a);
  static void remove(Animator* a);
  static void add(Animation* a);
  static void remove(Animation* a);
};

}  // namespace orca
