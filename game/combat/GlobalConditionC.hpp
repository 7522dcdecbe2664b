// The combat levels' scene-wide state (event variables, freeze flags, the main player) and a
// condition on one event variable that spawns, shows, deletes or messages an object once it
// passes.
#pragma once
#include <array>
#include <string>

#include "engine/core/engine.hpp"
#include "game/combat/EvAction.hpp"

namespace game {

class GlobalConditionC : public orca::Component {
 public:
  static constexpr int kEventCount = 20;

  int eventId = 1;
  int conditionValue = 1;
  orca::Ref<orca::GameObject> targetObject;
  EvAction eventAction = EvAction::Spawn;
  std::string sendMsgTo;
  bool keepUpdate = false;
  bool checkFromStart = true;
  bool destroyWhenPass = true;

  // Shared by every instance for the whole run; never reset by a scene load.
  static orca::Ref<orca::GameObject> mainPlayer;
  static std::array<int, kEventCount> eventVar;
  static bool freezeAll;
  static bool freezePlayer;
  static bool interacting;
  static bool freezeCam;
  static int playerId;

  void start() override;
  void update() override;

  void CheckCondition();

 private:
  void act();
};

void describe_GlobalConditionC();

}  // namespace game
