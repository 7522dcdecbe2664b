// A lift that rises to its upper stop at (-12, -12.28, 8) at two metres a second and stays there.
// The stops are scene objects; a lift given no upper stop makes its own.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class elevator : public orca::Component {
 public:
  static constexpr orca::vec3 kUpperStop{-12.0f, -12.28f, 8.0f};

  orca::Ref<orca::GameObject> uppos;
  orca::Ref<orca::GameObject> downpos;

  void start() override;
  void update() override;
};

void describe_elevator();

}  // namespace game
