// The kerb: a child walking in (tag "ped") stops walking and stands waiting, idle.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class stop_kids : public orca::Component {
 public:
  void onTriggerEnter(orca::Collider& other) override;
};

void describe_stop_kids();

}  // namespace game
