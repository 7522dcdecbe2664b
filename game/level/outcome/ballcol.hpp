// A banana on the path: the walker stepping on it slips ("bana"), the level's clock stops and
// the level is won.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class ballcol : public orca::Component {
 public:
  orca::Ref<orca::GameObject> ped;

  void onTriggerEnter(orca::Collider& other) override;
};

void describe_ballcol();

}  // namespace game
