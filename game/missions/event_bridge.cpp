/*
 * Routes two kinds of scripted-event step into the static state of GlobalConditionC. The handlers
 * capture nothing, so they depend on no object's lifetime.
 */
#include "game/missions/event_bridge.hpp"

#include "engine/core/log.hpp"
#include "engine/kits/events/EventFreeze.hpp"
#include "engine/kits/events/EventVariable.hpp"
#include "game/combat/GlobalConditionC.hpp"

namespace game {

void installEventBridge() {
  orca::EventFreeze::setHandler([](bool all, bool player) {
    GlobalConditionC::freezeAll = all;
    GlobalConditionC::freezePlayer = player;
  });
  orca::EventVariable::setHandler([](int id, int value) {
    // Valid ids run from 0 to kEventCount - 1; any other is logged and dropped before it can index
    // outside eventVar.
    if (id < 0 || id >= GlobalConditionC::kEventCount) {
      orca::log("EventVariable: event " + std::to_string(id) + " is outside 0.." +
                std::to_string(GlobalConditionC::kEventCount - 1));
      return;
    }
    GlobalConditionC::eventVar[static_cast<size_t>(id)] = value;
  });
}

}  // namespace game
