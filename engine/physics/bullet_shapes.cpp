// Bullet backend of PhysicsWorld: collision shapes from collider descriptions, with the
// object's scale baked in (boxes, spheres, capsules, and triangle meshes under a scaled
// wrapper so the mesh data is kept once).
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <cmath>

#include "engine/physics/bullet_world.hpp"
#include "engine/physics/triangle_mesh.hpp"

namespace orca::phys {
namespace {

constexpr float kTiny = 1e-4f;
constexpr float kMargin = 0.04f;

bool usable(float v) { return std::isfinite(v) && v >= 0; }
bool usable(vec3 v) { return usable(v.x) && usable(v.y) && usable(v.z); }

std::string text(vec3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

float largest(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

bool box(const ShapeDesc& d, vec3 scale, Shape& out, std::string& fault) {
  if (!usable(d.size)) {
    fault = "size " + text(d.size) + " is not a usable size";
    return false;
  }
  vec3 half = glm::max(glm::abs(d.size * scale) * 0.5f, vec3(kTiny));
  auto s = std::make_unique<btBoxShape>(bt(half));
  s->setMargin(std::min(kMargin, glm::min(half.x, glm::min(half.y, half.z)) * 0.5f));
  out.shape = std::move(s);
  return true;
}

bool sphere(const ShapeDesc& d, vec3 scale, Shape& out, std::string& fault) {
  if (!usable(d.radius)) {
    fault = "radius " + std::to_string(d.radius) + " is not a usable size";
    return false;
  }
  float s = std::max(largest(scale.x, scale.y), std::abs(scale.z));
  out.shape = std::make_unique<btSphereShape>(std::max(d.radius * s, kTiny));
  return true;
}

bool capsule(const ShapeDesc& d, vec3 scale, Shape& out, std::string& fault) {
  if (!usable(d.radius) || !usable(d.height)) {
    fault = "radius " + std::to_string(d.radius) + " and height " + std::to_string(d.height) + " are not usable sizes";
    return false;
  }
  if (d.direction < 0 || d.direction > 2) {
    fault = "direction " + std::to_string(d.direction) + " is not 0 (x), 1 (y) or 2 (z)";
    return false;
  }
  int a = d.direction;
  float across = largest(scale[(a + 1) % 3], scale[(a + 2) % 3]);
  float r = std::max(d.radius * across, kTiny);
  float body = std::max(0.0f, d.height * std::abs(scale[a]) - 2 * r);
  if (a == 0)
    out.shape = std::make_unique<btCapsuleShapeX>(r, body);
  else if (a == 1)
    out.shape = std::make_unique<btCapsuleShape>(r, body);
  else
    out.shape = std::make_unique<btCapsuleShapeZ>(r, body);
  return true;
}

bool mesh(const ShapeDesc& d, vec3 scale, Shape& out, std::string& fault) {
  const TriangleMesh& m = *d.mesh;
  if (std::string why = m.validate(); !why.empty()) {
    fault = "mesh refused: " + why;
    return false;
  }
  out.mesh = d.mesh;
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(m.triangleCount());
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m.indices.data());
  part.m_triangleIndexStride = 3 * sizeof(uint32_t);
  part.m_numVertices = static_cast<int>(m.positions.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(m.positions.data());
  part.m_vertexStride = sizeof(vec3);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  out.triangles = std::make_unique<btTriangleIndexVertexArray>();
  out.triangles->addIndexedMesh(part, PHY_INTEGER);
  auto inner = std::make_unique<btBvhTriangleMeshShape>(out.triangles.get(), true);
  out.shape = std::make_unique<btScaledBvhTriangleMeshShape>(inner.get(), bt(scale));
  out.inner = std::move(inner);
  return true;
}

}  // namespace

bool buildShape(const ShapeDesc& d, vec3 scale, bool upright, Shape& out, std::string& fault) {
  out.reset();
  if (!usable(glm::abs(scale))) {
    fault = "the object's scale " + text(scale) + " is not usable";
    return false;
  }
  switch (d.type) {
    case ShapeDesc::Type::None:
      return false;
    case ShapeDesc::Type::Box:
      return box(d, scale, out, fault);
    case ShapeDesc::Type::Sphere:
      return sphere(d, scale, out, fault);
    case ShapeDesc::Type::Capsule: {
      // An upright capsule (a character) takes the scale of its axes, not of its turn.
      return capsule(d, upright ? vec3(largest(scale.x, scale.z), std::abs(scale.y), largest(scale.x, scale.z)) : scale,
                     out, fault);
    }
    case ShapeDesc::Type::Mesh:
      return mesh(d, scale, out, fault);
  }
  return false;
}

}  // namespace orca::phys
