// The base of 2D colliders (UI-space objects such as reward bubbles): trigger flag, an offset
// in the object's local plane, the 2D body it moves with. Shapes lie in the x-y plane.
#pragma once
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace orca {

class Rigidbody2D;
namespace phys {
struct Collider2DRec;
}

struct Shape2D {
  enum class Type : uint8_t { None, Box, Circle };
  Type type = Type::None;
  vec2 offset{0};
  vec2 size{0};      // box
  float radius = 0;  // circle
  bool operator==(const Shape2D&) const = default;
};

class Collider2D : public Component {
 public:
  Collider2D();

  bool isTrigger = false;
  vec2 offset{0};

  void onEnable() override;
  void onDisable() override;

  // The nearest 2D body on this object or a parent, or null.
  Rigidbody2D* attachedRigidbody() const;
  // The shape; a bare Collider2D has none and takes no part in physics.
  virtual Shape2D shape() const { return {}; }

  // Engine internals.
  uint64_t id() const { return id_; }
  phys::Collider2DRec* rec = nullptr;

 private:
  uint64_t id_;
};

void describe_Collider2D();

}  // namespace orca
