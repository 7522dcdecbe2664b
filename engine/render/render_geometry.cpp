/*
 * Builds camera-facing triangles on the CPU for lines and particles. Both builders clear the
 * caller's DynamicGeometry first, so it can be reused between calls and stays empty when there is
 * nothing to draw. They then append vertices in world space and indices that refer to them. Lines
 * become one connected strip with shared vertices, particles separate quads sorted back to front.
 */
#include "engine/render/render_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/game_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"

namespace orca {

namespace {

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The length test avoids dividing by zero when points coincide or the cross product vanishes.
vec3 safeNormalize(vec3 v, vec3 fallback) {
  float l = glm::length(v);
  return l > 1e-8f ? v / l : fallback;
}

}  // namespace

void buildLine(const LineRenderer& line, vec3 cameraPos, DynamicGeometry& out) {
  out.clear();
  std::vector<vec3> pts = line.worldPositions();
  // Closing a loop repeats the first point, so the last segment is built like the others; two
  // points have no area to close around.
  if (line.loop && pts.size() > 2) pts.push_back(pts.front());
  const size_t n = pts.size();
  if (n < 2) return;
  std::vector<float> along(n, 0.0f);
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::length(pts[i] - pts[i - 1]);
  const float total = along.back();
  vec3 lastSide{0, 1, 0};
  for (size_t i = 0; i < n; ++i) {
    // Width, colour and u follow distance, not point count: points at 0, 1 and 4 get t = 0, 0.25
    // and 1. If all points coincide, the index is used to avoid 0 / 0.
    float t = total > 0 ? along[i] / total : static_cast<float>(i) / (n - 1);
    // Inner points take the direction between their two neighbours, which smooths corners; the end
    // points use their single segment.
    vec3 tangent = pts[std::min(i + 1, n - 1)] - pts[i == 0 ? 0 : i - 1];
    vec3 toCamera = cameraPos - pts[i];
    // Perpendicular to the line and to the view; kept from the last point where that is undefined.
    vec3 side = safeNormalize(glm::cross(tangent, toCamera), lastSide);
    lastSide = side;
    float half = 0.5f * (line.startWidth + (line.endWidth - line.startWidth) * t);
    Color c = mix(line.startColor, line.endColor, t);
    vec3 normal = safeNormalize(toCamera, {0, 0, -1});
    out.vertices.push_back({pts[i] - side * half, normal, c, {t, 0}});
    out.vertices.push_back({pts[i] + side * half, normal, c, {t, 1}});
  }
  for (uint32_t i = 0; i + 1 < n; ++i) {
    // Point i owns vertices 2i and 2i + 1, so segment 1 gives triangles 2, 3, 5 and 2, 5, 4.
    uint32_t a = 2 * i;
    out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
}

void buildParticles(const ParticleSystem& ps, vec3 cameraPos, vec3 right, vec3 up, DynamicGeometry& out) {
  out.clear();
  const auto& parts = ps.particles();
  if (parts.empty()) return;
  const bool local = ps.simulationSpace == ParticleSimulationSpace::Local;
  const mat4 toWorld = local ? ps.transform().localToWorld() : mat4(1);
  std::vector<vec3> centres(parts.size());
  std::vector<float> dist(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    // Only the centre goes through the transform; size and rotation are used as they stand.
    centres[i] = local ? vec3(toWorld * vec4(parts[i].position, 1)) : parts[i].position;
    vec3 d = centres[i] - cameraPos;
    dist[i] = glm::dot(d, d);
  }
  std::vector<uint32_t> order(parts.size());
  std::iota(order.begin(), order.end(), 0u);
  // Sorts indices, leaving the particles in place. Squared distances give the same order without
  // square roots.
  std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return dist[a] > dist[b]; });
  const vec3 normal = glm::cross(right, up);
  for (uint32_t k : order) {
    const auto& p = parts[k];
    float h = p.size * 0.5f, a = p.rotation.z * math::kDeg2Rad;
    // Positive rotation turns the particle clockwise on screen, as the world's z rotation does.
    vec3 r = (right * std::cos(a) - up * std::sin(a)) * h;
    vec3 u = (up * std::cos(a) + right * std::sin(a)) * h;
    const auto base = static_cast<uint32_t>(out.vertices.size());
    vec3 c = centres[k];
    out.vertices.push_back({c - r - u, normal, p.color, {0, 0}});
    out.vertices.push_back({c - r + u, normal, p.color, {0, 1}});
    out.vertices.push_back({c + r + u, normal, p.color, {1, 1}});
    out.vertices.push_back({c + r - u, normal, p.color, {1, 0}});
    out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
}

}  // namespace orca
