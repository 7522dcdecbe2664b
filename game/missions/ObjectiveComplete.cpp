/*
 * Looks up the LevelManager on the object tagged "GameManager" at start, and passes the chain to
 * the next sibling when ActivateNext is called.
 */
#include "game/missions/ObjectiveComplete.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/LevelManager.hpp"
#include "game/missions/chain_handover.hpp"

namespace game {

void ObjectiveComplete::start() {
  orca::GameObject* gm = orca::engine().findWithTag("GameManager");
  // Stays null when no object has the tag.
  LM = gm ? gm->getComponent<LevelManager>() : nullptr;
}

void ObjectiveComplete::ActivateNext() { handOverToNextSibling(gameObject()); }

void describe_ObjectiveComplete() {
  using C = ObjectiveComplete;
  orca::describe<C>("ObjectiveComplete")
      .field<&C::ObjectiveName>("ObjectiveName")
      .field<&C::triggerType>("triggerType")
      .op("ActivateNext", &C::ActivateNext);
}

}  // namespace game
