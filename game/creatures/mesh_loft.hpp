// Building blocks of the generated creatures: lofted bodies from elliptic cross-sections,
// flat fins from outlines, and triangles that always face away from a point inside.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace game::art {

// One cross-section of a lofted body: at `z`, half-width `w`, half-height above the centre
// `top` and below it `bottom`, centre height `y`.
struct Station {
  float z, w, top, bottom, y;
};

// Colours a lofted face from where its centre lies: `z` along the body and `around` the
// section (0 on top, growing towards the right side, 0.5 underneath).
using LoftColour = std::function<orca::Color(float z, float around)>;

// A flat-shaded triangle whose front faces away from `inside`.
void outwardTriangle(orca::MeshBuilder& b, orca::vec3 p, orca::vec3 q, orca::vec3 r, orca::vec3 inside,
                     orca::Color colour);

// A closed body through the stations (ordered by z), `segments` facets around, ends capped;
// every point moved by `offset`.
void loft(orca::MeshBuilder& b, const std::vector<Station>& stations, int segments, const LoftColour& colour,
          orca::vec3 offset = orca::vec3(0));

// A flat plate of thickness `thickness` from an outline in the x-z plane (y = 0) that every
// point of it sees from `centre` (by default the outline's mean); the upper face takes `top`,
// the lower `bottom`, the rim `top`. `place` moves every point.
void plate(orca::MeshBuilder& b, const std::vector<orca::vec2>& outline, float thickness, orca::Color top,
           orca::Color bottom, const std::function<orca::vec3(orca::vec3)>& place,
           std::optional<orca::vec2> centre = std::nullopt);

// The station of a list at `z`, blended between its neighbours.
Station stationAt(const std::vector<Station>& stations, float z);

}  // namespace game::art
