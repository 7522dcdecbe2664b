// The low-poly creatures, generated in code: the orca in parts (body, tail, flukes, dorsal fin,
// pectoral fins, lower jaw) with its black and white pattern, and fish of three shapes in
// colours of the scene's choosing. Registered as the mesh generators "orca" and "fish":
//
//   - kind: mesh
//     name: OrcaTail
//     generator: orca
//     parameters: {part: tail, length: 3}            # body, tail, flukes, dorsal, finL, finR, jaw
//   - kind: mesh
//     name: SnapperBody
//     generator: fish
//     parameters: {part: body, shape: round, length: 0.5, back: "#d8502a", belly: "#f4b89a", fin: "#c23a1e"}
//
// Each part is built about its own pivot, where the part's object stands in its parent (so a
// tail beats about its root): orcaPartPosition and fishPartPosition give those places.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace game::art {

enum class OrcaPart { Body, Tail, Flukes, Dorsal, FinL, FinR, Jaw };
enum class FishShape { Slim, Round, Tall };
enum class FishPart { Body, Tail };

struct FishColours {
  orca::Color back{0.35f, 0.45f, 0.6f, 1};
  orca::Color belly{0.9f, 0.92f, 0.95f, 1};
  orca::Color fin{0.3f, 0.4f, 0.55f, 1};
};

std::optional<OrcaPart> orcaPartNamed(std::string_view name);
std::optional<FishShape> fishShapeNamed(std::string_view name);
std::optional<FishPart> fishPartNamed(std::string_view name);

std::shared_ptr<orca::Mesh> orcaMesh(OrcaPart part, float length);
// Where the part's pivot stands in its parent part (the body's in the model's origin, the
// flukes' in the tail, the others' in the body).
orca::vec3 orcaPartPosition(OrcaPart part, float length);

std::shared_ptr<orca::Mesh> fishMesh(FishPart part, FishShape shape, float length, const FishColours& colours);
orca::vec3 fishPartPosition(FishPart part, FishShape shape, float length);

// The orca's pattern colours.
inline constexpr orca::Color kOrcaBlack{0.035f, 0.04f, 0.055f, 1};
inline constexpr orca::Color kOrcaWhite{0.93f, 0.94f, 0.95f, 1};
inline constexpr orca::Color kOrcaSaddle{0.52f, 0.55f, 0.6f, 1};
inline constexpr orca::Color kOrcaMouth{0.62f, 0.25f, 0.3f, 1};

// Registers the "orca" and "fish" mesh generators with the asset registry.
void registerCreatureMeshes();

}  // namespace game::art
