// A boat the orca's fins sink: their touch leaves the wreck where the boat was, counts one kill
// on the game manager and removes the boat.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class GameManager;

class destroyboat : public orca::Component {
 public:
  orca::Ref<orca::GameObject> destroy;
  orca::Ref<game::GameManager> gm;
  orca::Ref<orca::GameObject> destroyparent;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_destroyboat();

}  // namespace game
