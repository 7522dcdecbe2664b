/*
 * Follows a health value on each update and, once it falls under the limit, hands over to a timed
 * sequence. That sequence clears the view for the cutscene, brings player and camera back, reports
 * success and destroys this object as its last step.
 */
#include "game/level/outcome/Level2Shark.hpp"

#include "engine/kits/combat/status.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/HUD_PopupManager.hpp"

namespace game {

void Level2Shark::update() {
  const float health = orca::must(gameObject().getComponentInParent<orca::Status>()).health;
  // At exactly 50 the slider still follows; at 49.9 the flight starts and the slider keeps its
  // last value.
  if (health >= kFleeBelow) {
    slider->setValue(health);
    return;
  }
  if (a) return;
  // Updates go on during the cutscene and still find low health, so this flag keeps a second Flee
  // from starting.
  a = true;
  startSequence(Flee());
}

orca::Co Level2Shark::Flee() {
  hud->setActive(false);
  FleeCutscene->setActive(true);
  player->setActive(false);
  Playercamer->setActive(false);
  orca::must(HUD_PopupManager::Instance).onhideControl();
  co_await orca::waitSeconds(waittime);
  FleeCutscene->setActive(false);
  player->setActive(true);
  Playercamer->setActive(true);
  orca::must(gm->getComponent<GameManager>()).onSuccess();
  orca::engine().destroy(&gameObject());
}

void describe_Level2Shark() {
  orca::describe<Level2Shark>("Level2Shark")
      .field<&Level2Shark::slider>("slider")
      .field<&Level2Shark::a>("a")
      .field<&Level2Shark::FleeCutscene>("FleeCutscene")
      .field<&Level2Shark::player>("player")
      .field<&Level2Shark::Playercamer>("Playercamer")
      .field<&Level2Shark::waittime>("waittime")
      .field<&Level2Shark::gm>("gm")
      .field<&Level2Shark::hud>("hud")
      .op("Flee", &Level2Shark::Flee);
}

}  // namespace game
