// Puts the player into a combat scene: copies the `player` template at this point when no
// player is there yet (and gives it to the follow camera), or moves a player that came over
// from an earlier scene to its spawn point; either way saves where the player stands. A new
// player locks and hides the pointer; the scene's CursorLockHide frees it under the popups.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class SpawnPlayerC : public orca::Component {
 public:
  orca::Ref<orca::GameObject> player;
  // While set, an arriving player keeps its position; cleared after use.
  static bool onLoadGame;

  void start() override;

 private:
  void spawn();
  void arrive(orca::GameObject& existing);
  static void savePosition(orca::GameObject& p);
  orca::Ref<orca::GameObject> mainCam;
};

void describe_SpawnPlayerC();

}  // namespace game
