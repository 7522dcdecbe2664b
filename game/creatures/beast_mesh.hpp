// The giant sea creatures of the combat levels, generated in code from lofted sections and flat
// plates: the coral-backed turtle, the two-clawed reef crab, and the spined eel the enemies are.
// Registered as the mesh generator "seabeast":
//
//   - kind: mesh
//     name: ShellbackShell
//     generator: seabeast
//     parameters: {part: shell, length: 4, main: "#3d7a5c", accent: "#e8825a"}
//
// Parts: shell, turtleHead, flipper (the turtle); crabBody, claw, leg (the crab); eel (a whole
// eel with its fin and eyes), spike (a cone-like spine). Each is built about its own pivot (a
// flipper, claw or leg about the joint it turns on, pointing along +z).
#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace game::art {

enum class BeastPart { Shell, TurtleHead, Flipper, CrabBody, Claw, Leg, Eel, Spike };

std::optional<BeastPart> beastPartNamed(std::string_view name);

std::shared_ptr<orca::Mesh> beastMesh(BeastPart part, float length, orca::Color main, orca::Color accent);

// Registers the "seabeast" mesh generator.
void registerBeastMeshes();

}  // namespace game::art
