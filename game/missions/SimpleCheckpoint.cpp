/*
 * Finds the LevelManager on the object tagged "GameManager" at start, and on ActivateNext hands
 * the chain to the next sibling.
 */
#include "game/missions/SimpleCheckpoint.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/LevelManager.hpp"
#include "game/missions/chain_handover.hpp"

namespace game {

void SimpleCheckpoint::start() {
  orca::GameObject* gm = orca::engine().findWithTag("GameManager");
  // Without a tagged object LM becomes null, replacing any value set beforehand.
  LM = gm ? gm->getComponent<LevelManager>() : nullptr;
}

void SimpleCheckpoint::ActivateNext() { handOverToNextSibling(gameObject()); }

void describe_SimpleCheckpoint() {
  using C = SimpleCheckpoint;
  orca::describe<C>("SimpleCheckpoint")
      .field<&C::triggerType>("triggerType")
      .field<&C::LM>("LM")
      .op("ActivateNext", &C::ActivateNext);
}

}  // namespace game
