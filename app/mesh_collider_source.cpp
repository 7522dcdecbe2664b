/*
 * Copies a render mesh asset's vertices and indices into a new physics mesh, and registers that
 * lookup with MeshCollider.
 */
#include "app/mesh_collider_source.hpp"

#include "engine/physics/mesh_collider.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/assets.hpp"

namespace app {

std::shared_ptr<const orca::TriangleMesh> renderMeshTriangles(const std::string& name, std::string& error) {
  auto mesh = orca::Assets::get<orca::Mesh>(name);
  if (!mesh) {
    // get() gives null both for an unknown name and for a mesh that failed to build; has() tells
    // which message fits.
    error = orca::Assets::has(orca::Mesh::kKind, name) ? "the mesh could not be made (its definition has errors)"
                                                       : "no mesh asset named '" + name + "'";
    return nullptr;
  }
  if (mesh->triangleCount() == 0) {
    error = "the mesh has no triangles";
    return nullptr;
  }
  auto triangles = std::make_shared<orca::TriangleMesh>();
  triangles->positions = mesh->positions();
  triangles->indices = mesh->indices();
  return triangles;
}

void useRenderMeshesForColliders() { orca::MeshCollider::setMeshSource(renderMeshTriangles); }

}  // namespace app
