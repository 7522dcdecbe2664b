/*
 * Enabling the object sets it off: the controls are switched off at once, and a timed sequence
 * gives them back and swaps the figures.
 */
#include "game/level/outcome/GetUp.hpp"

#include "engine/kits/combat/third_person_controller.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void GetUp::onEnable() {
  holdControls(true);
  startSequence(standUp());
}

orca::Co GetUp::standUp() {
  co_await orca::waitSeconds(seconds);
  holdControls(false);
  walkingplayer->setActive(true);
  // Comes last because it switches off the object this sequence was started on; everything else is
  // restored by then.
  gameObject().setActive(false);
}

void GetUp::holdControls(bool held) {
  if (!player) return;
  // A player without this controller is simply left alone.
  if (auto* controls = player->getComponent<orca::ThirdPersonController>()) controls->setEnabled(!held);
}

void describe_GetUp() {
  orca::describe<GetUp>("GetUp")
      .field<&GetUp::walkingplayer>("walkingplayer")
      .field<&GetUp::player>("player")
      .field<&GetUp::seconds>("seconds");
}

}  // namespace game
