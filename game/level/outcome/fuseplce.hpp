// The fuse box: standing at it shows the button; placing the fuse puts it in, brings the lights
// back and reports the task `ObjectiveName`.
#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace game {

class fuseplce : public orca::Component {
 public:
  orca::Ref<orca::GameObject> lightbtn;
  orca::Ref<orca::GameObject> fuse;
  orca::Ref<orca::GameObject> lightt;
  std::string ObjectiveName;

  void onTriggerEnter(orca::Collider& other) override;
  void onTriggerExit(orca::Collider& other) override;

  void lightfnn();
};

void describe_fuseplce();

}  // namespace game
