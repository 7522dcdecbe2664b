// A one-time button that sets an animation going: `Press` starts `ani`, shows `yourcanvas` and
// removes the button a second later.
#pragma once
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"

namespace game {

class play_anim_on_ui_button : public orca::Component {
 public:
  orca::Ref<orca::Button> Text;
  orca::Ref<orca::Animator> ani;
  orca::Ref<orca::Canvas> yourcanvas;

  void start() override;

  void Press();
};

void describe_play_anim_on_ui_button();

}  // namespace game
