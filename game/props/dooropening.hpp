// A door that swings open by itself when the player walks into its volume.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class dooropening : public orca::Component {
 public:
  orca::Ref<orca::GameObject> dummy;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_dooropening();

}  // namespace game
