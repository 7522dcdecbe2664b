// Takes the level's picture for the level list: `delay` seconds into the first play of a level
// whose picture is not kept yet, it copies the sea as drawn (before the HUD) into the cache.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class LevelPicture : public orca::Component {
 public:
  float delay = 1.5f;

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  bool wanted_ = false;
  double playingSince_ = -1;
  int overlay_ = 0;
  void take();
};

void describe_LevelPicture();

}  // namespace game
