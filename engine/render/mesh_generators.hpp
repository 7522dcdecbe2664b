// Procedural meshes: the primitive shapes, centred on the origin, with normals and uvs.
// Also registered as asset generators ("mesh" assets with a `shape` parameter).
#pragma once
#include <memory>

#include "engine/render/mesh.hpp"

namespace orca::meshes {

// A cube with edges of `size`; each face has its own vertices (flat normals).
std::shared_ptr<Mesh> cube(float size = 1.0f);
// A box of the given full size.
std::shared_ptr<Mesh> box(vec3 size);
// A UV sphere of `radius`; segments around (at least 3), rings from pole to pole (at least 2).
std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 24, int rings = 16);
// A capsule along y: total `height` (at least 2 × radius), hemispherical ends.
std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
// A cylinder along y with caps.
std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
// A cone along y, its tip at +height/2.
std::shared_ptr<Mesh> cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
// A flat square in x-z facing up (+y), `size` on a side, split into `subdivisions`² quads.
std::shared_ptr<Mesh> plane(float size = 10.0f, int subdivisions = 10);
// A unit quad in x-y facing -z (towards a camera that looks along +z).
std::shared_ptr<Mesh> quad(float size = 1.0f);

}  // namespace orca::meshes
