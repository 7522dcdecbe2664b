// Holds the first level's managers: when it starts it takes the game manager, the level list
// and the HUD from the scene object tagged "GameManager".
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class GameManager;
class HUD_PopupManager;
class levelmanager;

class Level1 : public orca::Component {
 public:
  orca::Ref<game::GameManager> GM;
  orca::Ref<game::levelmanager> LM;
  orca::Ref<game::HUD_PopupManager> hudM;

  void start() override;
};

void describe_Level1();

}  // namespace game
