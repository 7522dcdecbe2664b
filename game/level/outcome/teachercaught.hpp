// The teacher on patrol in the sneaking level: walks the corridor's points; a player right in
// front and close is caught (the level is lost), one ahead within the chase distance is
// followed.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/nav/navmesh_agent.hpp"
#include "game/level/outcome/chaser_patrol.hpp"

namespace game {

class teachercaught : public orca::Component {
 public:
  static constexpr float kCatch = 2.0f;
  static constexpr float kAheadCosine = 0.8f;

  std::vector<orca::Ref<orca::GameObject>> points;
  bool isRandom = false;
  orca::Ref<orca::GameObject> player;
  orca::Ref<orca::GameObject> anim;
  orca::Ref<orca::GameObject> Sound1;
  orca::Ref<orca::GameObject> sound2;
  orca::Ref<orca::GameObject> fAILSOUND;
  bool a = false;

  void start() override;
  void update() override;

  // The chase distance in a level: 7 in level 4, else 5.
  static float chaseDistance(int level);
  // Whether `to` (from the chaser to the player) lies ahead of `forward`.
  static bool ahead(orca::vec3 forward, orca::vec3 to);

 private:
  void caught();
  orca::Co freezeLater();
  orca::Ref<orca::NavMeshAgent> agent_;
  ChaserPatrol patrol_;
};

void describe_teachercaught();

}  // namespace game
