// Fish in three shapes (slim, round, tall), lofted in units of their length: a body with its
// eyes and back fin, and a forked tail that beats about its root.
#include <cmath>

#include "game/creatures/creature_mesh.hpp"
#include "game/creatures/mesh_loft.hpp"

namespace game::art {

using orca::Color;
using orca::vec2;
using orca::vec3;

namespace {

constexpr int kSegments = 10;
constexpr float kTailRoot = -0.3f;
constexpr Color kEye{0.02f, 0.02f, 0.03f, 1};

struct Proportions {
  float width, height, tail, fin;  // of the thickest section, the tail's span, the back fin
};

Proportions proportionsOf(FishShape shape) {
  switch (shape) {
    case FishShape::Slim: return {0.07f, 0.1f, 0.16f, 0.06f};
    case FishShape::Round: return {0.12f, 0.2f, 0.22f, 0.1f};
    case FishShape::Tall: return {0.06f, 0.3f, 0.2f, 0.16f};
  }
  return {0.1f, 0.1f, 0.2f, 0.1f};
}

std::vector<Station> bodyStations(FishShape shape, float L) {
  Proportions p = proportionsOf(shape);
  const float rows[][3] = {{kTailRoot - 0.02f, 0.12f, 0.14f}, {-0.18f, 0.45f, 0.5f}, {0.0f, 0.9f, 0.95f},
                           {0.14f, 1.0f, 1.0f},              {0.3f, 0.8f, 0.78f}, {0.44f, 0.4f, 0.4f},
                           {0.5f, 0.0f, 0.0f}};
  std::vector<Station> out;
  for (auto& r : rows) {
    float h = p.height * 0.5f * r[2] * L;
    out.push_back({r[0] * L, p.width * 0.5f * r[1] * L, h, h * 0.9f, 0});
  }
  return out;
}

void eyes(orca::MeshBuilder& b, const std::vector<Station>& st, float L) {
  const float z = 0.36f * L;
  Station s = stationAt(st, z);
  float r = std::max(0.018f * L, s.top * 0.22f);
  for (float side : {1.0f, -1.0f}) {
    vec3 c{side * s.w * 0.85f, s.top * 0.3f, z};
    vec3 out{side * 1.0f, 0, 0};
    vec3 a = c + vec3(0, r, 0), d = c + vec3(0, -r * 0.7f, r * 0.6f), e = c + vec3(0, -r * 0.7f, -r * 0.6f);
    outwardTriangle(b, a + out * (0.004f * L), d + out * (0.004f * L), e + out * (0.004f * L), c - out * L, kEye);
  }
}

void backFin(orca::MeshBuilder& b, const std::vector<Station>& st, float L, float size, Color colour) {
  Station s = stationAt(st, 0.05f * L);
  float base = s.y + s.top * 0.9f, t = 0.006f * L;
  vec3 front{0, base, 0.16f * L}, back{0, base, -0.14f * L}, tip{0, base + size * L, -0.08f * L};
  for (float side : {1.0f, -1.0f}) {
    vec3 o{side * t, 0, 0};
    outwardTriangle(b, front + o, tip, back + o, {0, base + size * L * 0.3f, 0}, colour);
  }
}

// The forked tail: two lobes swept back from the root, a thin plate.
void tail(orca::MeshBuilder& b, FishShape shape, float L, Color colour) {
  float span = proportionsOf(shape).tail * L, len = 0.2f * L;
  const std::vector<vec2> outline{{0.0f, 0.02f * L}, {span * 0.5f, -len}, {span * 0.12f, -len * 0.7f},
                                  {-span * 0.12f, -len * 0.7f}, {-span * 0.5f, -len}};
  // Outline x is the height of the tail here: turn the plate upright (y from x).
  plate(b, outline, 0.012f * L, colour, colour, [](vec3 p) { return vec3{p.y, p.x, p.z}; });
}

Color paint(const FishColours& c, float around) {
  float up = std::cos(around * 2 * orca::math::kPi);
  return up > -0.15f ? c.back : c.belly;
}

}  // namespace

std::shared_ptr<orca::Mesh> fishMesh(FishPart part, FishShape shape, float L, const FishColours& colours) {
  orca::MeshBuilder b;
  if (part == FishPart::Tail) {
    tail(b, shape, L, colours.fin);
    return b.build();
  }
  auto st = bodyStations(shape, L);
  loft(b, st, kSegments, [&](float, float around) { return paint(colours, around); });
  eyes(b, st, L);
  backFin(b, st, L, proportionsOf(shape).fin, colours.fin);
  return b.build();
}

vec3 fishPartPosition(FishPart part, FishShape, float length) {
  return part == FishPart::Tail ? vec3{0, 0, kTailRoot * length} : vec3{0};
}

}  // namespace game::art
