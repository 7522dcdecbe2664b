// The sea's scenery, generated in code as low-poly meshes with vertex colours: the sea floor,
// rocks, kelp, boats and rings. Registered as mesh generators of those names:
//
//   - kind: mesh
//     name: SeaFloor
//     generator: seafloor
//     parameters: {size: 220, subdivisions: 44, height: 3, rim: 14, seed: 2, sand: "#c9b27c", dark: "#7d6a4a"}
//   - {kind: mesh, name: RockA, generator: rock, parameters: {radius: 2, seed: 4, color: "#6f6a64", moss: "#4f7a3a"}}
//   - {kind: mesh, name: Kelp, generator: kelp, parameters: {height: 7, strands: 4, seed: 1, color: "#5f8a2e"}}
//   - {kind: mesh, name: Boat, generator: boat, parameters: {length: 6, hull: "#f2f2ee", stripe: "#c8322a"}}
//   - {kind: mesh, name: Ring, generator: ring, parameters: {radius: 2, thickness: 0.25, color: "#ffd23c"}}
// Every mesh stands on its own origin: floors and kelp grow up from y = 0, rocks sit on it,
// a boat floats with its waterline at y = 0 and a ring stands upright facing +z.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace game::art {

struct FloorParams {
  float size = 220, height = 3, rim = 14;
  int subdivisions = 44;
  uint32_t seed = 2;
  orca::Color sand{0.79f, 0.70f, 0.49f, 1}, dark{0.49f, 0.42f, 0.29f, 1};
};
struct RockParams {
  float radius = 2;
  uint32_t seed = 1;
  orca::Color color{0.44f, 0.42f, 0.39f, 1}, moss{0.31f, 0.48f, 0.23f, 1};
};
struct KelpParams {
  float height = 7;
  int strands = 4;
  uint32_t seed = 1;
  orca::Color color{0.37f, 0.54f, 0.18f, 1};
};
struct BoatParams {
  float length = 6;
  orca::Color hull{0.95f, 0.95f, 0.93f, 1}, stripe{0.78f, 0.2f, 0.16f, 1}, deck{0.55f, 0.38f, 0.22f, 1};
};
struct RingParams {
  float radius = 2, thickness = 0.25f;
  int segments = 32;
  orca::Color color{1.0f, 0.82f, 0.24f, 1};
};

// The floor's height at (x, z): gentle dunes that rise into a rim towards the edges.
float floorHeight(const FloorParams& p, float x, float z);

std::shared_ptr<orca::Mesh> seaFloor(const FloorParams& p);
std::shared_ptr<orca::Mesh> rock(const RockParams& p);
std::shared_ptr<orca::Mesh> kelp(const KelpParams& p);
std::shared_ptr<orca::Mesh> boat(const BoatParams& p);
std::shared_ptr<orca::Mesh> ring(const RingParams& p);

// Registers the five mesh generators.
void registerSceneryMeshes();

}  // namespace game::art
