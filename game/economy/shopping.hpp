// The in-level shop counter: walking in opens its buy popup; each purchase costs 20 of the
// money counter, and the third completes the level task `ObjectiveName`.
#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace game {

class shopping : public orca::Component {
 public:
  int a = 0;
  orca::Ref<orca::GameObject> buypopup;
  orca::Ref<orca::GameObject> p1;
  orca::Ref<orca::GameObject> p2;
  orca::Ref<orca::GameObject> bag;
  std::string ObjectiveName = "3";

  void update() override;
  void onTriggerEnter(orca::Collider& other) override;

  void yesbtn();
  void nobtn();
};

void describe_shopping();

}  // namespace game
