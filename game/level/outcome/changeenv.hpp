// A change of scene: half a second after the player (or the player's vehicle) enters its
// trigger volume, `env1` goes and `env2` comes.
#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace game {

class changeenv : public orca::Component {
 public:
  static constexpr float kDelay = 0.5f;

  orca::Ref<orca::GameObject> env1;
  orca::Ref<orca::GameObject> env2;
  std::string tagname;

  void onTriggerEnter(orca::Collider& other) override;

  void st();
};

void describe_changeenv();

}  // namespace game
