// Mesh colliders that name a mesh in a scene file take the triangles of the render mesh asset
// of that name. This adapter lives in the app so that physics and rendering need not know each
// other.
#pragma once
#include <memory>
#include <string>

#include "engine/physics/triangle_mesh.hpp"

namespace app {

// The triangles of the mesh asset `name` (every sub-mesh); null with `error` saying why when
// there is no such mesh, its definition has errors, or it has no triangles.
std::shared_ptr<const orca::TriangleMesh> renderMeshTriangles(const std::string& name, std::string& error);

// Makes it the lookup of every MeshCollider.
void useRenderMeshesForColliders();

}  // namespace app
