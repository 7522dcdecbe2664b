/*
 * Turns cross-sections and outlines into flat-shaded triangles. Both loft and plate hand every
 * face to outwardTriangle with a point on its inner side, so callers need not care about winding.
 * stationAt reads a section between two given ones, so parts can be cut or placed anywhere along a
 * body.
 */
#include "game/creatures/mesh_loft.hpp"

#include <cmath>

namespace game::art {

using orca::vec2;
using orca::vec3;

void outwardTriangle(orca::MeshBuilder& b, vec3 p, vec3 q, vec3 r, vec3 inside, orca::Color colour) {
  vec3 n = glm::cross(q - p, r - p);
  if (glm::dot(n, n) < 1e-14f) return;  // a point of a pointed end: no face
  vec3 centre = (p + q + r) / 3.0f;
  // A normal that points towards the inside means the winding is reversed; swapping two corners
  // turns the face round.
  if (glm::dot(n, centre - inside) < 0) std::swap(q, r);
  b.flatTriangle(p, q, r, colour);
}

namespace {

vec3 ringPoint(const Station& s, float angle) {
  float c = std::cos(angle), sn = std::sin(angle);
  // The upper and lower halves may differ in height; they meet at the sides, where the cosine is
  // 0.
  float h = c >= 0 ? s.top : s.bottom;
  return {s.w * sn, s.y + h * c, s.z};
}

void cap(orca::MeshBuilder& b, const Station& s, int segments, float inwards, orca::Color colour) {
  vec3 centre{0, s.y, s.z};
  vec3 inside = centre + vec3(0, 0, inwards);
  for (int k = 0; k < segments; ++k) {
    float a0 = 2 * orca::math::kPi * k / segments, a1 = 2 * orca::math::kPi * (k + 1) / segments;
    outwardTriangle(b, centre, ringPoint(s, a0), ringPoint(s, a1), inside, colour);
  }
}

}  // namespace

void loft(orca::MeshBuilder& b, const std::vector<Station>& stations, int segments, const LoftColour& colour,
          vec3 offset) {
  const float tau = 2 * orca::math::kPi;
  std::vector<Station> st = stations;
  for (Station& s : st) s.z += offset.z, s.y += offset.y;
  for (size_t i = 0; i + 1 < st.size(); ++i) {
    for (int k = 0; k < segments; ++k) {
      float a0 = tau * k / segments, a1 = tau * (k + 1) / segments;
      vec3 p00 = ringPoint(st[i], a0), p10 = ringPoint(st[i + 1], a0);
      vec3 p11 = ringPoint(st[i + 1], a1), p01 = ringPoint(st[i], a1);
      float zm = (st[i].z + st[i + 1].z) * 0.5f;
      vec3 inside{0, (st[i].y + st[i + 1].y) * 0.5f, zm};
      // The offset is taken off again, so a moved part is painted by its place along the original
      // body. Both triangles of a facet share one colour.
      orca::Color c = colour(zm - offset.z, (k + 0.5f) / segments);
      outwardTriangle(b, p00, p10, p11, inside, c);
      outwardTriangle(b, p00, p11, p01, inside, c);
    }
  }
  // An end that narrows to a point is already closed. The inside point lies towards the body: +z
  // at the first station, -z at the last.
  if (st.front().w > 1e-4f) cap(b, st.front(), segments, 1.0f, colour(st.front().z - offset.z, 0.5f));
  if (st.back().w > 1e-4f) cap(b, st.back(), segments, -1.0f, colour(st.back().z - offset.z, 0.5f));
}

void plate(orca::MeshBuilder& b, const std::vector<vec2>& outline, float thickness, orca::Color top,
           orca::Color bottom, const std::function<vec3(vec3)>& place, std::optional<vec2> centre) {
  vec2 mid(0);
  for (vec2 p : outline) mid += p;
  mid = centre.value_or(mid / static_cast<float>(outline.size()));
  const float h = thickness * 0.5f;
  // The inside points go through place as well, so faces still turn outwards when place mirrors
  // the plate.
  vec3 inside = place({mid.x, 0, mid.y});
  vec3 upper = place({mid.x, h, mid.y}), lower = place({mid.x, -h, mid.y});
  for (size_t i = 0; i < outline.size(); ++i) {
    vec2 a = outline[i], c = outline[(i + 1) % outline.size()];
    vec3 at = place({a.x, h, a.y}), ct = place({c.x, h, c.y});
    vec3 ab = place({a.x, -h, a.y}), cb = place({c.x, -h, c.y});
    outwardTriangle(b, upper, at, ct, lower, top);
    outwardTriangle(b, lower, ab, cb, upper, bottom);
    outwardTriangle(b, at, ct, cb, inside, top);
    outwardTriangle(b, at, cb, ab, inside, top);
  }
}

// The list must not be empty and must be ordered by z; a z beyond either end gets the end station.
Station stationAt(const std::vector<Station>& stations, float z) {
  if (z <= stations.front().z) return stations.front();
  for (size_t i = 0; i + 1 < stations.size(); ++i) {
    const Station& a = stations[i];
    const Station& c = stations[i + 1];
    if (z > c.z) continue;
    // Here a.z < z <= c.z, so the divisor is above zero.
    float t = (z - a.z) / (c.z - a.z);
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {z, mix(a.w, c.w), mix(a.top, c.top), mix(a.bottom, c.bottom), mix(a.y, c.y)};
  }
  return stations.back();
}

}  // namespace game::art
