// Gives the level list the levels' own pictures: as the list wakes, every level whose picture
// was kept (taken the first time it was played) shows it instead of its drawn icon.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class levelmanager;

class LevelPictures : public orca::Component {
 public:
  orca::Ref<game::levelmanager> list;

  void awake() override;
};

void describe_LevelPictures();

}  // namespace game
