// The second teacher of the sneaking level: patrols like the first; how near the player may come
// follows the chosen difficulty ("clowns": easy 2, medium 4, difficult 5 units). Closer than
// that the player is caught and sent back to the start; a little further off, the teacher
// follows. The level waits at a standstill until the start popup's button is pressed.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/nav/navmesh_agent.hpp"
#include "game/level/outcome/chaser_patrol.hpp"

namespace game {

class teachercaught11 : public orca::Component {
 public:
  static teachercaught11* instacce;
  static constexpr float kFollow = 7.0f;
  static constexpr float kNear = 2.0f;

  std::vector<orca::Ref<orca::GameObject>> points;
  bool isRandom = false;
  orca::Ref<orca::GameObject> player;
  orca::Ref<orca::GameObject> failcam;
  orca::Ref<orca::GameObject> fAILSOUND;
  orca::Ref<orca::GameObject> failpopup;
  orca::Ref<orca::GameObject> playerrespwanposition;
  float x = 2;

  void start() override;
  void update() override;

  void onfailresume();

  // The catch distance for a difficulty: 2 for easy (2), 4 for medium (3), 5 for difficult (4),
  // 2 for anything else.
  static float catchDistance(int difficulty);

 private:
  void caught();
  void backToStart();
  orca::Ref<orca::NavMeshAgent> agent_;
  ChaserPatrol patrol_;
  bool caught_ = false;
};

void describe_teachercaught11();

}  // namespace game
