// A static collider made of triangles, for level geometry. It never moves with a rigid body;
// under one it stays where its object is and reports that once.
#pragma once
#include <memory>

#include "engine/physics/collider.hpp"
#include "engine/physics/triangle_mesh.hpp"

namespace orca {

class MeshCollider : public Collider {
 public:
  // Takes the triangles; bad data is refused with a log line naming the object and the fault,
  // and the collider keeps its previous mesh.
  bool setMesh(TriangleMesh mesh);
  bool setMesh(std::shared_ptr<const TriangleMesh> mesh);
  const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }

  ShapeDesc shape() const override;

 private:
  std::shared_ptr<const TriangleMesh> mesh_;
};

void describe_MeshCollider();

}  // namespace orca
