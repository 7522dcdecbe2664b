// A static collider made of triangles, for level geometry. It never moves with a rigid body;
// under one it stays where its object is and reports that once.
//
// The triangles are set from code (`setMesh`) or taken from a mesh asset that `mesh` names
// (scene files). Physics does not know where named meshes live: the app installs the lookup
// with `setMeshSource` (it passes render meshes in).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/physics/collider.hpp"
#include "engine/physics/triangle_mesh.hpp"

namespace orca {

class MeshCollider : public Collider {
 public:
  // The mesh asset to take the triangles from, looked up when the collider is enabled with a
  // name other than the one it last looked up (so a name changed while enabled takes effect
  // at the next enable). A name that cannot be found is logged once and keeps the triangles it
  // has. Empty: the triangles come from code.
  std::string mesh;

  void onEnable() override;

  // Takes the triangles; bad data is refused with a log line naming the object and the fault,
  // and the collider keeps its previous triangles.
  bool setMesh(TriangleMesh triangles);
  bool setMesh(std::shared_ptr<const TriangleMesh> triangles);
  const std::shared_ptr<const TriangleMesh>& triangles() const { return triangles_; }

  ShapeDesc shape() const override;

  // Finds the triangles of the mesh asset `name`; null with `error` saying why when it cannot.
  using MeshSource = std::function<std::shared_ptr<const TriangleMesh>(const std::string& name, std::string& error)>;
  // Installs the lookup for every mesh collider (none: named meshes cannot be found).
  static void setMeshSource(MeshSource source);
  // Lets go of the triangle trees kept in memory for the meshes used lately (the cache folder's
  // copies stay); for tests of the cache folder.
  static void forgetKeptTrees();

 private:
  void takeNamedMesh();

  std::shared_ptr<const TriangleMesh> triangles_;
  std::string lookedUp_;  // the name last looked up
};

void describe_MeshCollider();

}  // namespace orca
