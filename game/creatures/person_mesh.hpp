// Low-poly people for the scenes on land, generated in code: a rounded figure (head, hair,
// body, arms, legs, shoes) in colours of the scene's choosing, its feet at the origin and facing
// +z. Registered as the mesh generator "person":
//
//   - kind: mesh
//     name: KidMesh
//     generator: person
//     parameters: {height: 1.2, skin: "#e8b48f", hair: "#3a2a1e", shirt: "#3c8fd8", trousers: "#2b3f66"}
//
// A child is about 1.2 m, a grown-up 1.75 m; `build` widens the shoulders and hips a little.
#pragma once
#include <memory>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace game::art {

struct PersonLook {
  float height = 1.7f;
  float build = 1.0f;
  orca::Color skin{0.91f, 0.72f, 0.58f, 1};
  orca::Color hair{0.25f, 0.17f, 0.11f, 1};
  orca::Color shirt{0.25f, 0.55f, 0.85f, 1};
  orca::Color trousers{0.18f, 0.24f, 0.38f, 1};
  orca::Color shoes{0.12f, 0.12f, 0.14f, 1};
};

std::shared_ptr<orca::Mesh> personMesh(const PersonLook& look);

// Registers the "person" mesh generator with the asset registry.
void registerPersonMesh();

}  // namespace game::art
