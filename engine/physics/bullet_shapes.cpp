// Bullet backend of PhysicsWorld: collision shapes from collider descriptions, with the
// object's scale baked in (boxes, spheres, capsules, and triangle meshes under a scaled
// wrapper so the mesh data is kept once).
#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <cmath>
#include <cstring>
#include <list>

#include "engine/core/disk_cache.hpp"
#include "engine/physics/bullet_world.hpp"
#include "engine/physics/triangle_mesh.hpp"

namespace orca::phys {

MeshTree::~MeshTree() {
  shape.reset();
  triangles.reset();
  if (keptTree) {
    static_cast<btQuantizedBvh*>(keptTree)->~btQuantizedBvh();
    btAlignedFree(keptTree);
  }
}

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

bool sameTriangles(const TriangleMesh& a, const TriangleMesh& b) {
  return a.positions.size() == b.positions.size() && a.indices.size() == b.indices.size() &&
         std::memcmp(a.positions.data(), b.positions.data(), a.positions.size() * sizeof(vec3)) == 0 &&
         std::memcmp(a.indices.data(), b.indices.data(), a.indices.size() * sizeof(uint32_t)) == 0;
}

constexpr uint32_t kTreeFormat = 1;  // raise when the kept layout changes

uint64_t treeKey(const TriangleMesh& m) {
  Fnv1a h;
  h.value(kTreeFormat), h.value(sizeof(btScalar));
  h.value(m.positions.size()), h.bytes(m.positions.data(), m.positions.size() * sizeof(vec3));
  h.value(m.indices.size()), h.bytes(m.indices.data(), m.indices.size() * sizeof(uint32_t));
  return h.h;
}

// The mesh's bounding-volume tree, read back from the cache folder when this mesh was built
// before (a large sea floor's tree takes most of its level's load to build), else built and kept.
void buildOrReadTree(const TriangleMesh& m, MeshTree& tree) {
  const bool caching = !DiskCache::directory().empty();
  const uint64_t key = caching ? treeKey(m) : 0;
  if (caching)
    if (auto bytes = DiskCache::read("meshtree", key); bytes && !bytes->empty()) {
      void* buffer = btAlignedAlloc(bytes->size(), 16);
      std::memcpy(buffer, bytes->data(), bytes->size());
      if (btQuantizedBvh* bvh = btQuantizedBvh::deSerializeInPlace(buffer, static_cast<unsigned>(bytes->size()), false)) {
        tree.keptTree = buffer;
        auto shape = std::make_unique<btBvhTriangleMeshShape>(tree.triangles.get(), true, false);
        // The tree read back is the optimised tree's data; that class adds only building.
        shape->setOptimizedBvh(reinterpret_cast<btOptimizedBvh*>(bvh));
        tree.shape = std::move(shape);
        return;
      }
      btAlignedFree(buffer);
    }
  auto shape = std::make_unique<btBvhTriangleMeshShape>(tree.triangles.get(), true);
  if (caching)
    if (btOptimizedBvh* bvh = shape->getOptimizedBvh()) {
      const unsigned size = bvh->calculateSerializeBufferSize();
      void* buffer = btAlignedAlloc(size, 16);
      if (bvh->serializeInPlace(buffer, size, false))
        DiskCache::write("meshtree", key, std::span<const uint8_t>(static_cast<const uint8_t*>(buffer), size));
      btAlignedFree(buffer);
    }
  tree.shape = std::move(shape);
}

// The tree of a mesh: built on first use and kept for the meshes used most recently (found by
// their triangles, since each collider gets its own copy of a mesh asset's), so that a scene
// loaded again (the next level in the same scene) does not build its trees again.
std::list<std::shared_ptr<const MeshTree>>& keptTrees() {
  static std::list<std::shared_ptr<const MeshTree>> kept;  // most recently used first
  return kept;
}

std::shared_ptr<const MeshTree> treeOf(const std::shared_ptr<const TriangleMesh>& m) {
  constexpr size_t kKept = 32;
  auto& kept = keptTrees();
  for (auto it = kept.begin(); it != kept.end(); ++it)
    if ((*it)->mesh == m || sameTriangles(*(*it)->mesh, *m)) {
      kept.splice(kept.begin(), kept, it);
      return kept.front();
    }
  auto tree = std::make_shared<MeshTree>();
  tree->mesh = m;
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(m->triangleCount());
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m->indices.data());
  part.m_triangleIndexStride = 3 * sizeof(uint32_t);
  part.m_numVertices = static_cast<int>(m->positions.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(m->positions.data());
  part.m_vertexStride = sizeof(vec3);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  tree->triangles = std::make_unique<btTriangleIndexVertexArray>();
  tree->triangles->addIndexedMesh(part, PHY_INTEGER);
  buildOrReadTree(*m, *tree);
  kept.push_front(tree);
  if (kept.size() > kKept) kept.pop_back();
  return tree;
}

}  // namespace

void forgetMeshTrees() { keptTrees().clear(); }

namespace {

bool mesh(const ShapeDesc& d, vec3 scale, Shape& out, std::string& fault) {
  if (std::string why = d.mesh->validate(); !why.empty()) {
    fault = "mesh refused: " + why;
    return false;
  }
  out.tree = treeOf(d.mesh);
  auto* inner = static_cast<btBvhTriangleMeshShape*>(out.tree->shape.get());
  out.shape = std::make_unique<btScaledBvhTriangleMeshShape>(inner, bt(scale));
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
