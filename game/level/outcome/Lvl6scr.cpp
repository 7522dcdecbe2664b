/*
 * Settles the level when the tagged player enters the trigger, going by a flag that other
 * components may set beforehand.
 */
#include "game/level/outcome/Lvl6scr.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/GameManager.hpp"

namespace game {

void Lvl6scr::onTriggerEnter(orca::Collider& other) {
  if (!other.gameObject().compareTag("Player")) return;
  GameManager& gm = orca::must(gamemanager->getComponent<GameManager>());
  // KeyItem sets this flag on pickup; arriving while it is still false fails the level.
  if (go) gm.onSuccess();
  else gm.onFail();
}

void describe_Lvl6scr() {
  orca::describe<Lvl6scr>("Lvl6scr").field<&Lvl6scr::gamemanager>("gamemanager").field<&Lvl6scr::go>("go");
}

}  // namespace game
