// The orca's parts, lofted and plated in units of its length, with the pattern painted per
// face: black back and sides, white belly, chin, flank lobes and eye patches, a grey saddle
// behind the dorsal fin.
#include <array>
#include <cmath>

#include "game/creatures/creature_mesh.hpp"
#include "game/creatures/mesh_loft.hpp"

namespace game::art {

using orca::Color;
using orca::vec2;
using orca::vec3;

namespace {

constexpr int kSegments = 14;
constexpr float kTailRoot = -0.14f;   // where the tail joins the body
constexpr float kFlukesRoot = -0.45f;
constexpr float kFinStation = 0.22f;  // pectoral fins
constexpr float kJawHinge = 0.35f;
constexpr float kDorsalStation = -0.01f;

// z, half-width, half-height above and below the centre line, centre height; tail to snout.
const std::vector<Station>& profile() {
  // Built once and shared. The rows must stay ordered by z, since stationAt and slice rely on it;
  // the last has no width, so the snout closes without a cap.
  static const std::vector<Station> s{
      {-0.47f, 0.012f, 0.024f, 0.02f, 0.014f},  {-0.44f, 0.022f, 0.046f, 0.036f, 0.014f},
      {-0.36f, 0.04f, 0.07f, 0.06f, 0.013f},    {-0.3f, 0.058f, 0.082f, 0.072f, 0.012f},
      {-0.22f, 0.085f, 0.096f, 0.088f, 0.012f}, {-0.14f, 0.115f, 0.112f, 0.105f, 0.01f},
      {-0.07f, 0.13f, 0.124f, 0.117f, 0.01f},   {0.02f, 0.145f, 0.136f, 0.128f, 0.01f},
      {0.12f, 0.15f, 0.14f, 0.132f, 0.008f},    {0.22f, 0.145f, 0.132f, 0.125f, 0.004f},
      {0.29f, 0.136f, 0.122f, 0.116f, 0.002f},  {0.35f, 0.122f, 0.107f, 0.103f, 0.0f},
      {0.42f, 0.095f, 0.082f, 0.08f, -0.004f},  {0.47f, 0.06f, 0.05f, 0.052f, -0.008f},
      {0.495f, 0.025f, 0.02f, 0.022f, -0.01f},  {0.5f, 0.0f, 0.0f, 0.0f, -0.01f}};
  return s;
}

bool within(float v, float lo, float hi) { return v >= lo && v <= hi; }

// The pattern at `z` (in lengths) and `around` the section (0 top, 0.25 right, 0.5 belly).
Color pattern(float z, float around) {
  float a = around * 2 * orca::math::kPi;
  // up runs from 1 on top to -1 underneath and side is 1 at both flanks, so left and right match.
  // The first test that fits decides the colour.
  float up = std::cos(a), side = std::fabs(std::sin(a));
  if (within(z, 0.42f, 0.51f) && up < -0.1f) return kOrcaWhite;                         // chin
  if (within(z, -0.22f, 0.42f) && up < -0.45f) return kOrcaWhite;                       // belly
  if (within(z, -0.3f, -0.1f) && up < -0.1f && side > 0.5f) return kOrcaWhite;         // flank lobes
  // With 14 facets, the third from the top on either side is centred at 64 degrees, where up is
  // 0.43 and side 0.90, so the patch is one facet high.
  if (within(z, 0.3f, 0.39f) && within(up, 0.15f, 0.5f) && side > 0.6f) return kOrcaWhite;  // eye patch
  // The saddle reaches across the tail joint at -0.14, so body and tail each paint their share of
  // it.
  if (within(z, -0.16f, -0.02f) && up > 0.72f) return kOrcaSaddle;                      // saddle
  return kOrcaBlack;
}

// Cuts the profile between two z values, with blended stations at the cuts. The strict comparisons
// keep a row that lies on a cut from appearing twice: slice(-0.15f, 0.5f) starts with a blended
// half-width of about 0.111, then takes the rows from -0.14 to 0.495 and ends at 0.5.
std::vector<Station> slice(float from, float to) {
  std::vector<Station> out{stationAt(profile(), from)};
  for (const Station& s : profile())
    if (s.z > from && s.z < to) out.push_back(s);
  out.push_back(stationAt(profile(), to));
  return out;
}

std::vector<Station> scaled(std::vector<Station> st, float length) {
  for (Station& s : st) s = {s.z * length, s.w * length, s.top * length, s.bottom * length, s.y * length};
  return st;
}

// Where each part is attached, in lengths. orcaMesh and orcaPartPosition both use it, so a moved
// joint shifts the tail's mesh and its position together.
vec3 pivot(OrcaPart part) {
  const Station tail = stationAt(profile(), kTailRoot);
  const Station fin = stationAt(profile(), kFinStation);
  const Station jaw = stationAt(profile(), kJawHinge);
  const Station dorsal = stationAt(profile(), kDorsalStation);
  switch (part) {
    case OrcaPart::Body: return {0, 0, 0};
    case OrcaPart::Tail: return {0, tail.y, kTailRoot};
    // Measured from the tail's pivot rather than the body's: 0.014 - 0.01 = 0.004 up and -0.45 +
    // 0.14 = -0.31 along z.
    case OrcaPart::Flukes: return {0, stationAt(profile(), kFlukesRoot).y - tail.y, kFlukesRoot - kTailRoot};
    // 0.92 of the height sinks the fin's root a little into the back.
    case OrcaPart::Dorsal: return {0, dorsal.y + dorsal.top * 0.92f, kDorsalStation};
    // At 0.55 of the half-height below the centre, an ellipse is about 0.835 of its half-width
    // wide, so 0.82 sets the root close to the skin.
    case OrcaPart::FinL: return {-fin.w * 0.82f, fin.y - fin.bottom * 0.55f, kFinStation};
    case OrcaPart::FinR: return {fin.w * 0.82f, fin.y - fin.bottom * 0.55f, kFinStation};
    case OrcaPart::Jaw: return {0, jaw.y - jaw.bottom * 0.35f, kJawHinge};
  }
  return {0, 0, 0};
}

void dorsal(orca::MeshBuilder& b, float L) {
  const float t = 0.014f * L, h = 0.2f * L;
  vec3 fr{t, 0, 0.075f * L}, fl{-t, 0, 0.075f * L}, br{t, 0, -0.07f * L}, bl{-t, 0, -0.07f * L};
  // mid lies ahead of the straight line from foot to tip, which bows the leading edge. Above it
  // the two flanks meet in one edge, so no front face is needed there.
  vec3 mid{0, 0.55f * h, 0.02f * L}, tip{0, h, -0.055f * L};
  // The flanks face away from the fin's middle plane; the leading and trailing edges away
  // from its centre.
  for (auto [p, q, r] : {std::array{fr, mid, br}, std::array{fl, mid, bl}, std::array{mid, tip, br},
                         std::array{mid, tip, bl}}) {
    vec3 c = (p + q + r) / 3.0f;
    outwardTriangle(b, p, q, r, {0, c.y, c.z}, kOrcaBlack);
  }
  vec3 centre{0, 0.3f * h, 0};
  outwardTriangle(b, fr, fl, mid, centre, kOrcaBlack);
  outwardTriangle(b, br, bl, tip, centre, kOrcaBlack);
}

void pectoral(orca::MeshBuilder& b, float L, float side) {
  const std::vector<vec2> outline{{0.0f, 0.03f},   {0.06f, 0.045f}, {0.13f, 0.04f}, {0.18f, 0.005f},
                                  {0.17f, -0.04f}, {0.1f, -0.055f}, {0.0f, -0.035f}};
  std::vector<vec2> out;
  for (vec2 p : outline) out.push_back(p * L);
  const float droop = 32.0f * orca::math::kDeg2Rad, sweep = 18.0f * orca::math::kDeg2Rad;
  // Sweeps the fin back about y, then droops it about z. The outline point at 0.18, 0.005 ends
  // about 0.146 out, 0.092 down and 0.051 back, in lengths.
  plate(b, out, 0.018f * L, kOrcaBlack, kOrcaBlack, [=](vec3 p) {
    vec3 q{p.x * std::cos(sweep) + p.z * std::sin(sweep), p.y, p.z * std::cos(sweep) - p.x * std::sin(sweep)};
    vec3 r{q.x * std::cos(droop) + q.y * std::sin(droop), q.y * std::cos(droop) - q.x * std::sin(droop), q.z};
    // Mirroring comes last, so both fins get the same sweep and droop.
    return vec3{r.x * side, r.y, r.z};
  });
}

void flukes(orca::MeshBuilder& b, float L) {
  // The right half from the leading edge's middle out to the tip and back to the notch.
  const std::vector<vec2> half{{0.0f, 0.015f}, {0.05f, -0.01f}, {0.115f, -0.045f}, {0.14f, -0.075f},
                               {0.1f, -0.072f}, {0.04f, -0.06f}, {0.0f, -0.045f}};
  std::vector<vec2> outline;
  for (vec2 p : half) outline.push_back(p * L);
  // Walks back along the half and mirrors it, leaving out the first and last points, which lie on
  // the centre line and would be doubled: 7 + 5 = 12 points.
  for (size_t i = half.size() - 2; i >= 1; --i) outline.push_back(vec2{-half[i].x, half[i].y} * L);
  // The centre is given because the mean of the points, at z -0.046, falls behind the notch at
  // -0.045 and so outside the outline.
  plate(b, outline, 0.016f * L, kOrcaBlack, kOrcaWhite, [](vec3 p) { return p; }, vec2{0.0f, -0.012f * L});
}

void jaw(orca::MeshBuilder& b, float L) {
  const float len = 0.14f * L;
  // The hinge is at z 0 and the jaw runs forward from it, almost flat on top and deeper below.
  std::vector<Station> st{{0.0f, 0.075f * L, 0.004f * L, 0.045f * L, 0.0f},
                          {len * 0.6f, 0.055f * L, 0.004f * L, 0.03f * L, -0.004f * L},
                          {len, 0.012f * L, 0.003f * L, 0.01f * L, -0.008f * L}};
  loft(b, st, kSegments, [](float, float around) {
    float up = std::cos(around * 2 * orca::math::kPi);
    // Takes in the three facets on either side of the top; the rest is white.
    return up > 0.3f ? kOrcaMouth : kOrcaWhite;
  });
}

}  // namespace

// Builds one part around its own pivot, so that turning the part turns it about its joint. The
// caller places it with orcaPartPosition.
std::shared_ptr<orca::Mesh> orcaMesh(OrcaPart part, float L) {
  orca::MeshBuilder b;
  vec3 at = pivot(part) * L;
  // The loft works in scaled units while the pattern is in lengths, hence the division; L must not
  // be 0.
  auto paint = [L](float z, float around) { return pattern(z / L, around); };
  switch (part) {
    // The body reaches back to -0.15 and the tail forward to -0.13; the overlap helps to cover the
    // joint when the tail bends.
    case OrcaPart::Body: loft(b, scaled(slice(kTailRoot - 0.01f, 0.5f), L), kSegments, paint); break;
    case OrcaPart::Tail:
      // Moves the joint to the origin, while paint still receives z as measured along the whole
      // body.
      loft(b, scaled(slice(-0.47f, kTailRoot + 0.01f), L), kSegments, paint, -at);
      break;
    case OrcaPart::Flukes: flukes(b, L); break;
    case OrcaPart::Dorsal: dorsal(b, L); break;
    case OrcaPart::FinL: pectoral(b, L, -1.0f); break;
    case OrcaPart::FinR: pectoral(b, L, 1.0f); break;
    case OrcaPart::Jaw: jaw(b, L); break;
  }
  return b.build();
}

vec3 orcaPartPosition(OrcaPart part, float length) { return pivot(part) * length; }

}  // namespace game::art
