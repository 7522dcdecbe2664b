// A summoning skill's projectile: replaces its shooter's pet with a copy of `petPrefab` that
// follows the shooter, optionally with fight values for the shooter's level, then removes itself.
#pragma once
#include "engine/core/engine.hpp"
#include "game/combat/StatusParam.hpp"

namespace game {

class SpawnPetC : public orca::Component {
 public:
  orca::Ref<orca::GameObject> petPrefab;
  float additionY = 0.3f;
  bool autoSetLvStatus = false;
  int maxLevel = 100;
  StatusParam minStatus;
  StatusParam maxStatus;

  void start() override;

  // Gives `pet` the values of `currentLv`: each stat blends from `minStatus` at level 1 to
  // `maxStatus` at `maxLevel`, the two parts truncated separately.
  void CalculateStatLv(orca::GameObject& pet);
  void setLevel(int lv) { currentLv = lv; }

 private:
  int part(int low, int high);
  int currentLv = 1;
  int min = 0;
  int max = 0;
};

void describe_SpawnPetC();

}  // namespace game
