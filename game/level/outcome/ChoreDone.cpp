/*
 * Polls the watched chore on each update and reports success to the game manager a single time.
 */
#include "game/level/outcome/ChoreDone.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/outcome/levelthingsworking.hpp"

namespace game {

void ChoreDone::update() {
  if (done_ || chore->currentValue < 1) return;
  // Keeps the report from repeating while the chore's value stays at 1 or more.
  done_ = true;
  gm->onSuccess();
}

void describe_ChoreDone() {
  orca::describe<ChoreDone>("ChoreDone").field<&ChoreDone::chore>("chore").field<&ChoreDone::gm>("gm");
}

}  // namespace game
