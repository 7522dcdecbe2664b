// Keeps its object at the centre of a group of objects.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace game {

class meanPos : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> objects;

  void update() override;

 private:
  orca::vec3 posSum{0};
};

void describe_meanPos();

}  // namespace game
