// Scene-wide physics: ray casts, overlap tests, ignored pairs, the layer collision matrix,
// gravity and the debug view. Every call works on the current engine's PhysicsWorld; without
// one, queries find nothing and say so in the log.
#pragma once
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"

namespace orca {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  vec3 point{0};
  vec3 normal{0};
  float distance = 0;
  Collider* collider = nullptr;

  Rigidbody* rigidbody() const;
  Transform& transform() const;
};

struct DebugLine {
  vec3 from{0};
  vec3 to{0};
  Color color;
};

class Physics {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kAllLayers = ~0;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The first collider on the layers of `layerMask` that the ray meets within `maxDistance`;
  // trigger volumes count when `triggers` is true. A ray that starts inside a collider does
  // not see that collider.
  static std::optional<RaycastHit> raycast(vec3 origin, vec3 direction, float maxDistance = kInfinity,
                                           int layerMask = kDefaultRaycastLayers, bool triggers = true);
  // Every collider on the layers of `layerMask` that overlaps the sphere, each once.
  static std::vector<Collider*> overlapSphere(vec3 center, float radius, int layerMask = kAllLayers,
                                              bool triggers = true);

  // Two colliders that never collide nor trigger each other (kept until one is removed).
  static void ignoreCollision(Collider* a, Collider* b, bool ignore = true);
  static bool getIgnoreCollision(const Collider* a, const Collider* b);
  // The layer collision matrix (layers 0..31); rays use their layer mask instead.
  static void ignoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool getIgnoreLayerCollision(int layer1, int layer2);

  static vec3 gravity();
  static void setGravity(vec3 g);

  // The debug view: collider outlines and this frame's rays, for the renderer to draw. Off by
  // default; lines are empty while it is off.
  static bool debugView();
  static void setDebugView(bool on);
  static void toggleDebugView() { setDebugView(!debugView()); }
  static std::vector<DebugLine> debugLines();
};

}  // namespace orca
