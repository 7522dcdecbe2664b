// A line wave that also lays a row of small colliders along itself every frame, so that the
// wave can touch other objects. The prototype collider lives under a holder "Colliders"; a
// scene may author "Colliders/col" itself to choose the colliders' layer and trigger flag.
#pragma once
#include <vector>

#include "game/presentation/WaveColliders.hpp"
#include "game/presentation/line_wave_shape.hpp"

namespace game {

class LineWaveCollider : public LineWaveShape {
 public:
  WaveColliders waveCollider = WaveColliders::Box;
  float colliderSize = 0.2f;
  int collidersGap = 5;

  void awake() override;
  void update() override;

  // The colliders placed this frame (tests and tools read them).
  const std::vector<orca::Ref<orca::GameObject>>& placed() const { return colliders; }
  orca::GameObject* prototype() const { return colliderGO.get(); }

 private:
  void clearColliders();
  void matchColliderType();
  void placeCollider(int i, orca::vec3 vertex);

  std::vector<orca::vec3> linePositions;
  std::vector<orca::Ref<orca::GameObject>> colliders;
  orca::Ref<orca::GameObject> Colliders;
  orca::Ref<orca::GameObject> colliderGO;
  WaveColliders colType = WaveColliders::Box;
};

void describe_LineWaveCollider();

}  // namespace game
