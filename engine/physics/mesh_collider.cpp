/*
 * Gets a mesh collider's triangles from code or from a named asset and offers them as its shape.
 * Enabling looks up a new name through the installed source, and what it finds passes through the
 * same validation as triangles set from code.
 */
#include "engine/physics/mesh_collider.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/bullet_world.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

namespace {
MeshCollider::MeshSource& meshSource() {
  // Built on first use, so the source can be installed at any point during startup.
  static MeshCollider::MeshSource source;
  return source;
}
}  // namespace

void MeshCollider::onEnable() {
  // Before taking part, so the world sees the triangles from the start.
  if (!mesh.empty() && mesh != lookedUp_) takeNamedMesh();
  Collider::onEnable();
}

bool MeshCollider::setMesh(TriangleMesh triangles) {
  return setMesh(std::make_shared<const TriangleMesh>(std::move(triangles)));
}

bool MeshCollider::setMesh(std::shared_ptr<const TriangleMesh> triangles) {
  // An empty fault means the triangles are good.
  std::string fault = triangles ? triangles->validate() : "it is none";
  if (!fault.empty()) {
    log("MeshCollider on '" + gameObject().path() + "': mesh refused: " + fault);
    return false;
  }
  triangles_ = std::move(triangles);
  return true;
}

ShapeDesc MeshCollider::shape() const {
  ShapeDesc d;
  // Until triangles are set the type stays None.
  if (!triangles_) return d;
  d.type = ShapeDesc::Type::Mesh;
  d.mesh = triangles_;
  return d;
}

void MeshCollider::setMeshSource(MeshSource source) { meshSource() = std::move(source); }

void MeshCollider::forgetKeptTrees() { phys::forgetMeshTrees(); }

void MeshCollider::takeNamedMesh() {
  // Recorded before the lookup, so a name that fails is not tried and logged again at each enable.
  lookedUp_ = mesh;
  std::string error;
  std::shared_ptr<const TriangleMesh> found;
  if (const MeshSource& source = meshSource()) found = source(mesh, error);
  else error = "no mesh source is set up";
  if (!found) {
    log("MeshCollider on '" + gameObject().path() + "': mesh '" + mesh + "': " + (error.empty() ? "not found" : error));
    return;
  }
  setMesh(std::move(found));
}

void describe_MeshCollider() {
  describe<MeshCollider>("MeshCollider").base<Collider>().field<&MeshCollider::mesh>("mesh");
}

}  // namespace orca
