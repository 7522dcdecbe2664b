// A line wave that also lays a row of small colliders along itself every frame, so that the
// wave can touch other objects. The prototype collider lives under a holder "Colliders"; a
// scene may author "Colliders/col" itself to choose the colliders' layer and trigger flag.
// The copies are kept from frame to frame and moved onto the wave (new ones are made only when
// the count, the shape or the prototype's collider changes), so a body inside the wave sees
// one enter, stays while it touches and one exit, as with any collider that moves.
#pragma once
#include <vector>

#include "engine/physics/collider.hpp"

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

  // The colliders on the wave this frame (tests and tools read them).
  const std::vector<orca::Ref<orca::GameObject>>& placed() const { return colliders; }
  orca::GameObject* prototype() const { return colliderGO.get(); }

 private:
  void clearColliders();
  void matchColliderType();
  // Grows or shrinks the kept copies to `count`, copying the prototype anew when it changed.
  void fitColliders(size_t count);
  struct Placement {
    orca::vec3 at{0};
    orca::quat rotation{1, 0, 0, 0};
    orca::mat4 toHolder{1};
    orca::quat localRotation{1, 0, 0, 0};
    orca::vec3 target{0};
    bool toTarget = false;
  };
  Placement placement() const;
  void placeCollider(orca::GameObject& copy, int i, orca::vec3 vertex, const Placement& p);

  std::vector<orca::vec3> linePositions;
  std::vector<orca::Ref<orca::GameObject>> colliders;
  orca::Ref<orca::GameObject> Colliders;
  orca::Ref<orca::GameObject> colliderGO;
  WaveColliders colType = WaveColliders::Box;
  // The prototype's collider the kept copies were made from, and its trigger flag then.
  orca::Ref<orca::Collider> copiedFrom;
  bool copiedTrigger = false;
  int copiedLayer = 0;
};

void describe_LineWaveCollider();

}  // namespace game
