// The rolling ball meets the banana: the walker slips ("bana"), the children laugh, and the
// level is won.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class ballroll : public orca::Component {
 public:
  orca::Ref<orca::GameObject> ped;
  orca::Ref<orca::GameObject> moral;
  orca::Ref<orca::GameObject> laugh;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_ballroll();

}  // namespace game
