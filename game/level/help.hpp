// A short scare cut-in: when the one tagged "wife" walks in, the dummy jumps ("scare") and the
// cut-in camera shows for two seconds with every control group hidden.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class help : public orca::Component {
 public:
  orca::Ref<orca::GameObject> dummy;
  orca::Ref<orca::GameObject> cutcam;
  orca::Ref<orca::GameObject> vcontrols;
  orca::Ref<orca::GameObject> mbcontrols;
  orca::Ref<orca::GameObject> others;

  void onTriggerEnter(orca::Collider& other) override;

 private:
  orca::Co cutin();
};

void describe_help();

}  // namespace game
