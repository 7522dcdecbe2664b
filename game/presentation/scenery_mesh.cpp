/*
 * Builds scenery meshes in code from small parameter records. Each builder computes points and
 * sends its triangles through face, which settles their winding, into a MeshBuilder. Irregular
 * shapes and tints come from hashing integer cells with a seed, so equal parameters give the same
 * mesh and no random state is kept. registerSceneryMeshes ties each builder to a mesh generator
 * name and fills its record from the asset spec.
 */
#include "game/presentation/scenery_mesh.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/assets.hpp"

namespace game::art {

using orca::Color;
using orca::MeshBuilder;
using orca::vec2;
using orca::vec3;

namespace {

constexpr float kPi = 3.14159265f;

// A triangle whose front faces `outward`.
void face(MeshBuilder& b, vec3 p, vec3 q, vec3 r, vec3 outward, Color c) {
  // The cross product is the normal implied by the corner order. If it points against outward,
  // swapping two corners turns it round, so callers may list corners in either order.
  if (glm::dot(glm::cross(q - p, r - p), outward) < 0) std::swap(q, r);
  b.flatTriangle(p, q, r, c);
}

// The arithmetic is unsigned, so overflow wraps in a defined way and negative cells are valid
// input.
uint32_t hash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}
// Keeps the low 16 bits, giving 0 to 1 with both ends possible.
float lattice(int x, int y, uint32_t seed) { return static_cast<float>(hash(x, y, seed) & 0xffff) / 65535.0f; }

// Smooth value noise, 0..1.
float noise(float x, float y, uint32_t seed) {
  // floor, not a plain cast, keeps the fraction in 0..1 below zero: x = -0.3 gives cell -1 and
  // fraction 0.7.
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = x - ix, fy = y - iy;
  // Eases the fraction so the slope is zero at cell borders and no creases show there; 0.25
  // becomes about 0.156.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  const float a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
  const float c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

Color mix(Color a, Color b, float t) {
  // Callers rely on this clamp, as several pass a t that can exceed 1.
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

float floorHeight(const FloorParams& p, float x, float z) {
  // The weights add up to 1, so dunes stays in 0..1. The broad layer has cells about 22 units
  // wide, the fine one about 8.
  const float dunes = noise(x * 0.045f, z * 0.045f, p.seed) * 0.7f + noise(x * 0.13f, z * 0.13f, p.seed + 9) * 0.3f;
  const float half = p.size * 0.5f;
  // The larger of the two distances makes the rim follow the square border, where edge is 1.
  const float edge = std::max(std::abs(x), std::abs(z)) / half;
  // The rim starts 60% of the way out. For size 100, x = 40 gives edge 0.8 and rise 0.5, which
  // adds a quarter of rim.
  const float rise = std::clamp((edge - 0.6f) / 0.4f, 0.0f, 1.0f);
  return dunes * p.height + rise * rise * p.rim;
}

std::shared_ptr<orca::Mesh> seaFloor(const FloorParams& p) {
  MeshBuilder b;
  // At least one cell keeps the step division valid; the upper bound caps the mesh at 131072
  // triangles.
  const int n = std::clamp(p.subdivisions, 1, 256);
  const float step = p.size / n, start = -p.size * 0.5f;
  // Neighbouring cells compute a shared corner from the same indices, so their heights agree and
  // the floor has no cracks.
  auto point = [&](int i, int j) {
    float x = start + i * step, z = start + j * step;
    return vec3(x, floorHeight(p, x, z), z);
  };
  auto colour = [&](vec3 a, vec3 b2, vec3 c) {
    vec3 m = (a + b2 + c) / 3.0f;
    // Higher ground leans towards the dark colour. The 0.01 floor avoids dividing by zero when
    // height and rim are both zero.
    float t = noise(m.x * 0.08f, m.z * 0.08f, p.seed + 3) * 0.8f + (m.y / std::max(p.height + p.rim, 0.01f)) * 0.4f;
    return mix(p.sand, p.dark, t);
  };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      vec3 a = point(i, j), f = point(i, j + 1), g = point(i + 1, j + 1), r = point(i + 1, j);
      face(b, a, f, g, {0, 1, 0}, colour(a, f, g));
      face(b, a, g, r, {0, 1, 0}, colour(a, g, r));
    }
  return b.build("seafloor");
}

std::shared_ptr<orca::Mesh> rock(const RockParams& p) {
  const int seg = 8, rings = 6;
  std::vector<vec3> pts;
  for (int r = 0; r <= rings; ++r) {
    const float phi = kPi * r / rings;
    for (int s = 0; s < seg; ++s) {
      // Odd rings are turned by half a segment, 22.5 degrees, so the triangles interlock instead
      // of lining up in columns.
      const float th = 2 * kPi * s / seg + (r % 2) * kPi / seg;
      float k = 0.75f + 0.5f * lattice(r, s, p.seed);
      // The eight points of a pole ring must share one radius, or the pole would not close to a
      // single point.
      if (r == 0 || r == rings) k = 0.9f;
      vec3 v(std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th));
      v *= p.radius * k;
      // For radius 2 the lowest point would be at -1.26 and is raised to -0.5.
      v.y = std::max(v.y * 0.7f, -0.25f * p.radius);  // squat, with a flat underside
      pts.push_back(v);
    }
  }
  MeshBuilder b;
  // Wraps s around the ring, so s = 8 reads point 0 and closes the seam.
  auto at = [&](int r, int s) { return pts[static_cast<size_t>(r * seg + ((s % seg) + seg) % seg)]; };
  auto colour = [&](vec3 a, vec3 c, vec3 d) {
    vec3 nrm = glm::normalize(glm::cross(c - a, d - a));
    float var = 0.85f + 0.3f * lattice(static_cast<int>(a.x * 10), static_cast<int>(a.z * 10), p.seed + 1);
    // Moss goes on fairly level faces above the middle. abs is needed because face has not settled
    // the winding yet, so the normal may point either way; the height test keeps moss off the
    // underside.
    return std::abs(nrm.y) > 0.55f && (a.y + c.y + d.y) > 0 ? shade(p.moss, var) : shade(p.color, var);
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < seg; ++s) {
      vec3 a = at(r, s), c = at(r, s + 1), d = at(r + 1, s), e = at(r + 1, s + 1);
      vec3 mid = (a + c + d + e) * 0.25f;
      // Next to a pole one edge of the quad shrinks to a point, so just one of its two triangles
      // is built there. The rock surrounds the origin, so the quad's centre serves as the outward
      // direction.
      if (r > 0) face(b, a, c, d, mid, colour(a, c, d));
      if (r < rings - 1) face(b, c, e, d, mid, colour(c, e, d));
    }
  return b.build("rock");
}

std::shared_ptr<orca::Mesh> kelp(const KelpParams& p) {
  MeshBuilder b;
  // Seven segments a strand: on a software renderer every vertex is shaded on one thread, and a
  // level's kelp was a third of its vertices at ten.
  const int strands = std::clamp(p.strands, 1, 16), segs = 7;
  for (int k = 0; k < strands; ++k) {
    // Roots are scattered up to 0.6 from the origin on each axis, and the hash's second argument
    // gives each property of a strand its own value.
    const float ox = (lattice(k, 1, p.seed) - 0.5f) * 1.2f, oz = (lattice(k, 2, p.seed) - 0.5f) * 1.2f;
    const float h = p.height * (0.6f + 0.4f * lattice(k, 3, p.seed));
    const float turn = lattice(k, 4, p.seed) * kPi;
    const vec3 side(std::cos(turn), 0, std::sin(turn));
    const vec3 out(-side.z, 0, side.x);
    for (int s = 0; s < segs; ++s) {
      const float t0 = static_cast<float>(s) / segs, t1 = static_cast<float>(s + 1) / segs;
      // Half-widths: the ribbon narrows from 0.12 at the root to 0.048 at the tip.
      const float w0 = 0.12f * (1 - t0 * 0.6f), w1 = 0.12f * (1 - t1 * 0.6f);
      // Adding k to the phase makes each strand bend differently. A segment's c1 is the next one's
      // c0, so the ribbon stays joined.
      const vec3 c0(ox + std::sin(t0 * 3 + k) * 0.3f, t0 * h, oz), c1(ox + std::sin(t1 * 3 + k) * 0.3f, t1 * h, oz);
      const Color col = mix(shade(p.color, 0.55f), p.color, t0 + 0.2f);
      face(b, c0 - side * w0, c1 - side * w1, c1 + side * w1, out, col);
      face(b, c0 - side * w0, c1 + side * w1, c0 + side * w0, out, col);
      // A blade every other segment, to alternate sides.
      const float dir = (s % 2) ? 1.0f : -1.0f;
      // Each segment carries one leaf, and dir puts it on the opposite side from the last. The tip
      // is raised by 0.5 so leaves slant upwards.
      const vec3 base = (c0 + c1) * 0.5f, tip = base + side * dir * (0.7f + 0.3f * t0) + vec3(0, 0.5f, 0);
      const vec3 wide = (c1 - c0) * 0.45f;
      const Color leaf = mix(p.color, Color{0.62f, 0.62f, 0.2f, 1}, 0.25f + 0.3f * t0);
      face(b, base - wide, tip, base + wide, out, leaf);
    }
  }
  return b.build("kelp");
}

std::shared_ptr<orca::Mesh> boat(const BoatParams& p) {
  MeshBuilder b;
  // W is half the beam, D the keel depth and H the deck height: a length of 10 gives 2, 1.1 and
  // 0.9.
  const float L = p.length, W = L * 0.2f, D = L * 0.11f, H = L * 0.09f;
  const int n = 8;
  // Cross-sections from the stern (z = -L/2, a flat transom) to the bow (a point).
  auto section = [&](int i) {
    const float t = static_cast<float>(i) / n, z = -L * 0.5f + t * L;
    // Full width up to 60% of the length, then a rounded narrowing: section 7 of 8 has t = 0.875
    // and a taper of about 0.56, and the bow reaches 0. max guards the root against a slightly
    // negative rounding result.
    const float taper = t < 0.6f ? 1.0f : std::sqrt(std::max(0.0f, 1.0f - (t - 0.6f) / 0.4f));
    const float w = W * taper, d = D * (0.7f + 0.3f * taper);
    // Five points across the hull, from one deck edge down to the keel and up to the other.
    // Indices 0 and 4 are the deck edges used for the deck below.
    return std::vector<vec3>{{-w, H, z}, {-w * 0.92f, 0, z}, {0, -d, z}, {w * 0.92f, 0, z}, {w, H, z}};
  };
  for (int i = 0; i < n; ++i) {
    auto s0 = section(i), s1 = section(i + 1);
    for (int k = 0; k < 4; ++k) {
      const vec3 mid = (s0[k] + s0[k + 1] + s1[k] + s1[k + 1]) * 0.25f;
      // Measured from a point on the centre line at the same z, so it points sideways or down, out
      // of the hull.
      const vec3 outward = mid - vec3(0, H * 0.3f, mid.z);
      const Color c = (k == 0 || k == 3) ? p.stripe : p.hull;
      face(b, s0[k], s1[k], s1[k + 1], outward, c);
      face(b, s0[k], s1[k + 1], s0[k + 1], outward, c);
    }
    face(b, s0[0], s1[0], s1[4], {0, 1, 0}, p.deck);
    face(b, s0[0], s1[4], s0[4], {0, 1, 0}, p.deck);
  }
  auto stern = section(0);
  // A fan from the first deck edge closes the flat stern with three triangles.
  for (int k = 1; k < 4; ++k) face(b, stern[0], stern[k], stern[k + 1], {0, 0, -1}, p.hull);
  // A cabin on the deck, behind the middle.
  const vec3 lo(-W * 0.55f, H, -L * 0.25f), hi(W * 0.55f, H + L * 0.12f, L * 0.05f);
  const vec3 c000 = lo, c111 = hi;
  const vec3 corners[8] = {{c000.x, c000.y, c000.z}, {c111.x, c000.y, c000.z}, {c111.x, c111.y, c000.z}, {c000.x, c111.y, c000.z},
                           {c000.x, c000.y, c111.z}, {c111.x, c000.y, c111.z}, {c111.x, c111.y, c111.z}, {c000.x, c111.y, c111.z}};
  const int quads[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7}, {1, 5, 6, 2}, {3, 2, 6, 7}, {4, 5, 1, 0}};
  const vec3 centre = (lo + hi) * 0.5f;
  for (auto& q : quads) {
    const vec3 mid = (corners[q[0]] + corners[q[1]] + corners[q[2]] + corners[q[3]]) * 0.25f;
    // The quad starting at corner 3 is the roof, and no other quad starts there. Reordering the
    // table would move the stripe.
    const Color c = q[0] == 3 ? p.stripe : p.hull;
    face(b, corners[q[0]], corners[q[1]], corners[q[2]], mid - centre, c);
    face(b, corners[q[0]], corners[q[2]], corners[q[3]], mid - centre, c);
  }
  return b.build("boat");
}

std::shared_ptr<orca::Mesh> ring(const RingParams& p) {
  MeshBuilder b;
  const int seg = std::clamp(p.segments, 6, 128), tube = 8;
  // Returns a point on the tube and, through centre, the matching point on the circle the tube
  // follows. The ring lies in the xy plane.
  auto point = [&](int i, int j, vec3& centre) {
    const float a = 2 * kPi * i / seg, t = 2 * kPi * j / tube;
    centre = vec3(std::cos(a), std::sin(a), 0) * p.radius;
    const vec3 radial = glm::normalize(centre);
    return centre + (radial * std::cos(t) + vec3(0, 0, 1) * std::sin(t)) * p.thickness;
  };
  for (int i = 0; i < seg; ++i)
    for (int j = 0; j < tube; ++j) {
      vec3 c0, c1, c2, c3;
      const vec3 a = point(i, j, c0), e = point(i + 1, j, c1), f = point(i + 1, j + 1, c2), g = point(i, j + 1, c3);
      // Outward is taken from the tube's own centre line; from the ring's middle, the faces on the
      // inner side would be turned the wrong way.
      const vec3 mid = (a + e + f + g) * 0.25f, centre = (c0 + c1) * 0.5f;
      // Brightness runs from 1.0 on the outer side to 0.7 on the inner side.
      const Color c = shade(p.color, 0.85f + 0.15f * std::cos(2 * kPi * j / tube));
      face(b, a, e, f, mid - centre, c);
      face(b, a, f, g, mid - centre, c);
    }
  return b.build("ring");
}

namespace {

uint32_t seedOf(const orca::AssetSpec& s, int def) { return static_cast<uint32_t>(s.getInt("seed", def)); }

// make is captured by value, so the registered generator stays valid after add returns. The mesh
// is renamed after its spec, replacing the fixed name given by the builder.
template <class Make>
void add(const char* name, Make make) {
  orca::Assets::registerGenerator("mesh", name, [make](const orca::AssetSpec& s) -> std::shared_ptr<orca::Asset> {
    auto m = make(s);
    if (m) m->name = s.name();
    return m;
  });
}

}  // namespace

// Each getter is passed the record's own default, so a spec needs to state only what differs. A
// new parameter must be read here too, or specs cannot set it.
void registerSceneryMeshes() {
  add("seafloor", [](const orca::AssetSpec& s) {
    FloorParams p;
    p.size = s.getFloat("size", p.size), p.height = s.getFloat("height", p.height), p.rim = s.getFloat("rim", p.rim);
    // The floor's seed falls back to 2, those of rock and kelp to 1; boat and ring use no seed.
    p.subdivisions = s.getInt("subdivisions", p.subdivisions), p.seed = seedOf(s, 2);
    p.sand = s.getColor("sand", p.sand), p.dark = s.getColor("dark", p.dark);
    return seaFloor(p);
  });
  add("rock", [](const orca::AssetSpec& s) {
    RockParams p;
    p.radius = s.getFloat("radius", p.radius), p.seed = seedOf(s, 1);
    p.color = s.getColor("color", p.color), p.moss = s.getColor("moss", p.moss);
    return rock(p);
  });
  add("kelp", [](const orca::AssetSpec& s) {
    KelpParams p;
    p.height = s.getFloat("height", p.height), p.strands = s.getInt("strands", p.strands), p.seed = seedOf(s, 1);
    p.color = s.getColor("color", p.color);
    return kelp(p);
  });
  add("boat", [](const orca::AssetSpec& s) {
    BoatParams p;
    p.length = s.getFloat("length", p.length);
    p.hull = s.getColor("hull", p.hull), p.stripe = s.getColor("stripe", p.stripe), p.deck = s.getColor("deck", p.deck);
    return boat(p);
  });
  add("ring", [](const orca::AssetSpec& s) {
    RingParams p;
    p.radius = s.getFloat("radius", p.radius), p.thickness = s.getFloat("thickness", p.thickness);
    p.segments = s.getInt("segments", p.segments), p.color = s.getColor("color", p.color);
    return ring(p);
  });
}

}  // namespace game::art
