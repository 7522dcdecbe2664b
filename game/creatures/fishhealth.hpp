// A fish the player eats: touching it plays the player's "fisheat" state, shows the blood,
// counts one kill on the game manager and removes the fish one second later.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class GameManager;

class fishhealth : public orca::Component {
 public:
  orca::Ref<orca::GameObject> blood;

  void start() override;
  void onTriggerEnter(orca::Collider& other) override;

 private:
  orca::Ref<game::GameManager> gm;
};

void describe_fishhealth();

}  // namespace game
