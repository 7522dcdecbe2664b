// Leaves footprints: from 10 seconds after it starts, every 3 seconds a copy of `footprint`
// appears at `feetposition` turned like `feetrot` and goes again 10 seconds later. `playerin`
// follows whether the player stands in its trigger volume.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class footstepsinitiate : public orca::Component {
 public:
  static constexpr float kFirstPrint = 10.0f;
  static constexpr float kEvery = 3.0f;
  static constexpr float kPrintLasts = 10.0f;

  orca::Ref<orca::GameObject> footprint;
  orca::Ref<orca::GameObject> feetposition;
  orca::Ref<orca::GameObject> feetrot;
  bool playerin = false;

  void start() override;
  void onTriggerEnter(orca::Collider& other) override;
  void onTriggerExit(orca::Collider& other) override;

  void footstep();
};

void describe_footstepsinitiate();

}  // namespace game
