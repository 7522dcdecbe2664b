// A car door that swings open ("carin") when the player walks up to it.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class cardooropen : public orca::Component {
 public:
  orca::Ref<orca::GameObject> dummy;

  void onTriggerEnter(orca::Collider& other) override;

  // Shuts the door four seconds on; nothing starts it yet.
  orca::Co bandho();
};

void describe_cardooropen();

}  // namespace game
