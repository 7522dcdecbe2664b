// Wins the level the first time the player's health is exactly full (500).
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class GameManager;

class CutSceneManager : public orca::Component {
 public:
  static constexpr float kFull = 500.0f;

  orca::Ref<orca::GameObject> player;
  orca::Ref<game::GameManager> gm;
  bool onetime = false;

  void update() override;
};

void describe_CutSceneManager();

}  // namespace game
