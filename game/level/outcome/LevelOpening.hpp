// The opening of a level with a chosen companion: runs time again and shows the intro character
// the player picked ("PlayerSelect" 0 the first, 1 the second); any other choice leaves both.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class LevelOpening : public orca::Component {
 public:
  orca::Ref<orca::GameObject> SelectButton;
  orca::Ref<orca::GameObject> FirstCharacter;
  orca::Ref<orca::GameObject> SecondCharacter;
  orca::Ref<orca::GameObject> image;

  void start() override;
};

void describe_LevelOpening();

}  // namespace game
