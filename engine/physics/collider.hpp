// The base of every 3D collider: its trigger flag, the body it moves with, its world bounds.
// A collider takes part in physics while it is enabled and its object is active.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace orca {

class Rigidbody;
struct TriangleMesh;
namespace phys {
struct ColliderRec;
}

// An axis-aligned box in world space.
struct Aabb {
  vec3 min{0};
  vec3 max{0};
  vec3 center() const { return (min + max) * 0.5f; }
  vec3 size() const { return max - min; }
  vec3 extents() const { return (max - min) * 0.5f; }
  bool contains(vec3 p) const;
};

// A collider's shape in its object's local space, before the object's scale.
struct ShapeDesc {
  enum class Type : uint8_t { None, Box, Sphere, Capsule, Mesh };
  Type type = Type::None;
  vec3 center{0};
  vec3 size{0};       // box
  float radius = 0;   // sphere, capsule
  float height = 0;   // capsule, end to end
  int direction = 1;  // capsule axis: 0 x, 1 y, 2 z
  std::shared_ptr<const TriangleMesh> mesh;
  bool operator==(const ShapeDesc&) const = default;
};

class Collider : public Component {
 public:
  Collider();

  bool isTrigger = false;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // The rigid body this collider moves with: the nearest one on its object or a parent
  // (null for a static collider, or while it takes no part in physics).
  Rigidbody* attachedRigidbody() const;
  // The box around the collider in world space (a point at the object's position while the
  // collider takes no part in physics).
  Aabb bounds() const;
  // The shape; a bare Collider has none and takes no part in physics.
  virtual ShapeDesc shape() const { return {}; }

  // Engine internals.
  uint64_t id() const { return id_; }
  phys::ColliderRec* rec = nullptr;

 private:
  uint64_t id_;
};

void describe_Collider();

}  // namespace orca
