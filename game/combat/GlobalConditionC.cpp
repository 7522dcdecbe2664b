/*
 * Compares one shared event variable with a threshold and acts on a target object once it is
 * reached. start() and update() both lead to CheckCondition(), which checks the index, compares,
 * calls act() and may then remove its own object. The static state is defined here and shared by
 * every instance, so a value written anywhere is seen by each condition at its next check.
 */
#include "game/combat/GlobalConditionC.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

orca::Ref<orca::GameObject> GlobalConditionC::mainPlayer;
// Starts as all zeros, so with the default conditionValue of 1 a condition fails until its
// variable is raised.
std::array<int, GlobalConditionC::kEventCount> GlobalConditionC::eventVar{};
bool GlobalConditionC::freezeAll = false;
bool GlobalConditionC::freezePlayer = false;
bool GlobalConditionC::interacting = false;
bool GlobalConditionC::freezeCam = false;
int GlobalConditionC::playerId = 0;

void GlobalConditionC::start() {
  if (checkFromStart) CheckCondition();
}

// With keepUpdate set and destroyWhenPass clear, the action repeats every frame for as long as the
// condition holds.
void GlobalConditionC::update() {
  if (keepUpdate) CheckCondition();
}

// An event id outside 0..19 is a fault of the scene: it is reported and the check fails.
void GlobalConditionC::CheckCondition() {
  if (eventId < 0 || eventId >= kEventCount) {
    orca::log("GlobalConditionC on '" + gameObject().path() + "': eventId " + std::to_string(eventId) +
              " is outside 0.." + std::to_string(kEventCount - 1));
    return;
  }
  // Reaching the value is enough: with conditionValue 2, a variable of 1 stops here, while 2 or 3
  // goes on to act.
  if (eventVar[static_cast<size_t>(eventId)] < conditionValue) return;
  act();
  if (destroyWhenPass) orca::engine().destroy(&gameObject());
}

void GlobalConditionC::act() {
  orca::GameObject* target = targetObject.get();
  orca::Transform& here = transform();
  switch (eventAction) {
    case EvAction::Spawn: {
      orca::GameObject* copy = orca::engine().instantiate(*targetObject, here.position(), here.rotation());
      if (!sendMsgTo.empty()) copy->sendMessage(sendMsgTo);
      break;
    }
    case EvAction::Enable:
      if (!target) break;
      target->setActive(true);
      if (!sendMsgTo.empty()) target->sendMessage(sendMsgTo);
      break;
    case EvAction::Delete:
      if (target) orca::engine().destroy(target);
      break;
    case EvAction::None:
      if (target && !sendMsgTo.empty()) target->sendMessage(sendMsgTo);
      break;
  }
}

void describe_GlobalConditionC() {
  using G = GlobalConditionC;
  orca::describe<G>("GlobalConditionC")
      .field<&G::eventId>("eventId")
      .field<&G::conditionValue>("conditionValue")
      .field<&G::targetObject>("targetObject")
      .field<&G::eventAction>("eventAction")
      .field<&G::sendMsgTo>("sendMsgTo")
      .field<&G::keepUpdate>("keepUpdate")
      .field<&G::checkFromStart>("checkFromStart")
      .field<&G::destroyWhenPass>("destroyWhenPass")
      .op("CheckCondition", &G::CheckCondition);
}

}  // namespace game
