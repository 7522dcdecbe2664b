// A panel of buttons that plays a named state on up to four characters at once.
#pragma once
#include <string_view>

#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"

namespace game {

class ButtonClick : public orca::Component {
 public:
  orca::Ref<orca::Animator> anim;
  orca::Ref<orca::Animator> anim2;
  orca::Ref<orca::Animator> anim3;
  orca::Ref<orca::Animator> anim4;

  void Run();
  void Idle();
  void Sit();
  void Walk();
  void Eat();
  void Sleep();
  void Barking();
  void Play();
  void Jump();

 private:
  void playAll(std::string_view state, float normalizedTime);
};

void describe_ButtonClick();

}  // namespace game
