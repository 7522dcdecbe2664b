// The school yard's people and animals and the sea's anomalocaris, generated in code from lofted
// bodies and flat plates (mesh_loft.hpp). Registered as the mesh generators:
//
//   - {kind: mesh, name: ChildBlue, generator: child, parameters: {height: 1.3, shirt: "#3a78c8", trousers: "#2b3a55", skin: "#e0b090", hair: "#3a2616"}}
//   - {kind: mesh, name: Dog, generator: dog, parameters: {coat: "#c89050", patch: "#ffffff"}}
//   - {kind: mesh, name: Anomalocaris, generator: anomalocaris, parameters: {length: 1.2, colour: "#b05a3a"}}
//   - {kind: mesh, name: Footprint, generator: footprint, parameters: {colour: "#b89a6a"}}
//
// Each model stands on y = 0 facing +z (the anomalocaris lies along z, centred on the origin).
#pragma once
#include <memory>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace game::art {

struct ChildColours {
  orca::Color shirt{0.23f, 0.47f, 0.78f, 1};
  orca::Color trousers{0.17f, 0.23f, 0.33f, 1};
  orca::Color skin{0.88f, 0.69f, 0.56f, 1};
  orca::Color hair{0.23f, 0.15f, 0.09f, 1};
};

std::shared_ptr<orca::Mesh> childMesh(float height, const ChildColours& c);
std::shared_ptr<orca::Mesh> dogMesh(orca::Color coat, orca::Color patch);
std::shared_ptr<orca::Mesh> anomalocarisMesh(float length, orca::Color colour);
std::shared_ptr<orca::Mesh> footprintMesh(orca::Color colour);

void registerLandMeshes();

}  // namespace game::art
