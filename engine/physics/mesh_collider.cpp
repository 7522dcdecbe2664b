#include "engine/physics/mesh_collider.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

bool MeshCollider::setMesh(TriangleMesh mesh) { return setMesh(std::make_shared<const TriangleMesh>(std::move(mesh))); }

bool MeshCollider::setMesh(std::shared_ptr<const TriangleMesh> mesh) {
  std::string fault = mesh ? mesh->validate() : "it is none";
  if (!fault.empty()) {
    log("MeshCollider on '" + gameObject().path() + "': mesh refused: " + fault);
    return false;
  }
  mesh_ = std::move(mesh);
  return true;
}

ShapeDesc MeshCollider::shape() const {
  ShapeDesc d;
  if (!mesh_) return d;
  d.type = ShapeDesc::Type::Mesh;
  d.mesh = mesh_;
  return d;
}

void describe_MeshCollider() { describe<MeshCollider>("MeshCollider").base<Collider>(); }

}  // namespace orca
