/*
 * Watches the player's health on each update and reports success to the game manager once, guarded
 * by a flag the scene can also set.
 */
#include "game/level/outcome/CutSceneManager.hpp"

#include "engine/kits/combat/status.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/GameManager.hpp"

namespace game {

void CutSceneManager::update() {
  if (onetime) return;
  // The comparison is exact: 499.5 or 501 does not count, so the health has to be 500 at the
  // moment of an update.
  if (orca::must(player->getComponent<orca::Status>()).health != kFull) return;
  onetime = true;
  gm->onSuccess();
}

void describe_CutSceneManager() {
  orca::describe<CutSceneManager>("CutSceneManager")
      .field<&CutSceneManager::player>("player")
      .field<&CutSceneManager::gm>("gm")
      .field<&CutSceneManager::onetime>("onetime");
}

}  // namespace game
