/*
 * Builds sea-creature parts as meshes from tables of proportions. A mesh spec reaches the
 * generator, which checks the part name and length, then passes the part, size and two colours to
 * one builder function. The builders scale their tables by the length and add lofted bodies,
 * plates and eye triangles to a shared mesh builder, which is turned into a mesh at the end.
 * Colour callbacks receive z in scaled units, so they divide by the length or compare with a
 * multiple of it to keep patterns the same at any size.
 */
#include "game/creatures/beast_mesh.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "engine/scene/assets.hpp"
#include "game/creatures/mesh_loft.hpp"

namespace game::art {

using orca::Color;
using orca::vec2;
using orca::vec3;

namespace {

constexpr Color kEye{0.02f, 0.02f, 0.03f, 1};
constexpr Color kEyeGlow{0.95f, 0.85f, 0.3f, 1};

// Blends each channel linearly from `a` at t = 0 to `b` at t = 1, without clamping t; alpha is set
// to 1. For example, 0.3 and 0.9 at t = 0.35 give 0.51.
Color mix(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1}; }

// Stations from rows of (z, half-width, top, bottom, centre height), all in lengths.
std::vector<Station> stations(std::initializer_list<std::array<float, 5>> rows, float L) {
  // All five columns scale together, so a part keeps its proportions: with L = 4, a half-width of
  // 0.52 becomes 2.08.
  std::vector<Station> out;
  for (auto& r : rows) out.push_back({r[0] * L, r[1] * L, r[2] * L, r[3] * L, r[4] * L});
  return out;
}

// Adds one triangle per eye, mirrored in x; `centre` gives the position on the +x side.
void eyePair(orca::MeshBuilder& b, vec3 centre, float r, Color colour) {
  for (float side : {1.0f, -1.0f}) {
    vec3 c{side * centre.x, centre.y, centre.z};
    vec3 out{side, 0.2f, 0.3f};
    // Both sides use the same vertex order, so the last point, far inward from the eye, serves as
    // the reference for which side faces out.
    outwardTriangle(b, c + vec3(0, r, 0), c + vec3(0, -r * 0.7f, r), c + vec3(0, -r * 0.7f, -r), c - out * 10.0f,
                    colour);
  }
}

// A high dome of plates: the main colour with darker seams and patches of coral.
void shell(orca::MeshBuilder& b, float L, Color main, Color accent) {
  // The first and last rows have no width or height, so the dome tapers to a point at both ends.
  // Its top is much higher than its bottom is deep, 0.36 against 0.09 in the middle.
  auto st = stations({{-0.5f, 0.0f, 0.0f, 0.0f, 0.05f}, {-0.42f, 0.3f, 0.16f, 0.05f, 0.05f},
                      {-0.25f, 0.46f, 0.3f, 0.08f, 0.05f}, {0.0f, 0.52f, 0.36f, 0.09f, 0.05f},
                      {0.25f, 0.46f, 0.3f, 0.08f, 0.05f}, {0.42f, 0.3f, 0.16f, 0.05f, 0.05f},
                      {0.5f, 0.0f, 0.0f, 0.0f, 0.05f}},
                     L);
  Color seam = mix(main, Color{0, 0, 0, 1}, 0.45f);
  Color belly = mix(main, Color{0.95f, 0.9f, 0.7f, 1}, 0.6f);
  loft(b, st, 16, [&](float z, float around) {
    // The middle of the `around` range is the underside and skips the plate pattern.
    if (around > 0.3f && around < 0.7f) return belly;
    int ring = static_cast<int>(std::floor((z / L + 0.5f) * 5.0f));
    int sector = static_cast<int>(std::floor(around * 16.0f));
    // Ring and sector are added to give a diagonal pattern. At z = 0 the ring is 2; around = 0.2
    // gives sector 3, and the sum 5 picks the accent. Sector 4 gives 6, an even sum, so the seam
    // colour; sector 5 gives 7, so the main colour.
    if ((ring + sector) % 5 == 0) return accent;
    return (ring + sector) % 2 ? main : seam;
  });
}

void turtleHead(orca::MeshBuilder& b, float L, Color main, Color accent) {
  auto st = stations({{0.0f, 0.07f, 0.07f, 0.07f, 0.0f}, {0.12f, 0.08f, 0.08f, 0.07f, 0.02f},
                      {0.22f, 0.11f, 0.1f, 0.08f, 0.05f}, {0.3f, 0.1f, 0.09f, 0.07f, 0.05f},
                      {0.36f, 0.0f, 0.0f, 0.0f, 0.04f}},
                     L);
  // The accent marks the underside, a slightly narrower band than on the shell.
  loft(b, st, 10, [&](float, float around) { return around > 0.35f && around < 0.65f ? accent : main; });
  eyePair(b, vec3(0.085f * L, 0.09f * L, 0.27f * L), 0.025f * L, kEye);
}

void flipper(orca::MeshBuilder& b, float L, Color main, Color accent) {
  // The root edge lies at x = 0, so turning the object swings the flipper about its root.
  std::vector<vec2> outline{{0, -0.06f}, {0.12f, -0.08f}, {0.38f, -0.02f}, {0.46f, 0.05f},
                            {0.3f, 0.09f}, {0.1f, 0.08f}, {0, 0.06f}};
  for (vec2& p : outline) p *= L;
  plate(b, outline, 0.03f * L, main, accent, [](vec3 p) { return vec3(p.x, p.y, p.z); });
}

// A wide, low carapace with a ridge of bumps and two eyes on short stalks.
void crabBody(orca::MeshBuilder& b, float L, Color main, Color accent) {
  auto st = stations({{-0.36f, 0.0f, 0.0f, 0.0f, 0.0f}, {-0.3f, 0.34f, 0.12f, 0.07f, 0.0f},
                      {-0.1f, 0.5f, 0.2f, 0.1f, 0.0f}, {0.1f, 0.52f, 0.2f, 0.1f, 0.0f},
                      {0.28f, 0.4f, 0.13f, 0.08f, 0.0f}, {0.34f, 0.0f, 0.0f, 0.0f, 0.0f}},
                     L);
  Color dark = mix(main, Color{0, 0, 0, 1}, 0.35f);
  loft(b, st, 18, [&](float z, float around) {
    if (around > 0.32f && around < 0.68f) return accent;
    // Adding the z and around terms before rounding down slants the bands. At z = 0, around = 0.15
    // gives 3.5 + 2.7 = 6.2, so 6 and dark; around = 0.1 gives 5.3, so 5 and main.
    return static_cast<int>(std::floor((z / L + 0.5f) * 7.0f + around * 18.0f)) % 3 == 0 ? dark : main;
  });
  // The stalks start 0.22 lengths forward and are 0.12 long, so they end level with the front of
  // the carapace at 0.34.
  for (float side : {1.0f, -1.0f}) {
    auto stalk = stations({{0.0f, 0.025f, 0.025f, 0.025f, 0.0f}, {0.1f, 0.03f, 0.03f, 0.03f, 0.0f},
                           {0.12f, 0.0f, 0.0f, 0.0f, 0.0f}},
                          L);
    loft(b, stalk, 6, [&](float, float) { return kEyeGlow; }, vec3(side * 0.12f * L, 0.2f * L, 0.22f * L));
  }
}

// A heavy pincer: a thick hand with a fixed finger and a hooked one, pointing along +z.
void claw(orca::MeshBuilder& b, float L, Color main, Color accent) {
  // The pieces overlap so that no gap shows: the arm ends at 0.34 but the hand starts at 0.3, and
  // the fingers start at 0.58, inside the hand that ends at 0.62.
  auto arm = stations({{0.0f, 0.06f, 0.06f, 0.06f, 0.0f}, {0.3f, 0.08f, 0.08f, 0.07f, 0.0f},
                       {0.34f, 0.0f, 0.0f, 0.0f, 0.0f}},
                      L);
  loft(b, arm, 8, [&](float, float) { return main; });
  auto hand = stations({{0.3f, 0.0f, 0.0f, 0.0f, 0.0f}, {0.36f, 0.15f, 0.13f, 0.12f, 0.0f},
                        {0.55f, 0.16f, 0.14f, 0.12f, 0.0f}, {0.62f, 0.0f, 0.0f, 0.0f, 0.0f}},
                       L);
  loft(b, hand, 12, [&](float, float around) { return around > 0.35f && around < 0.65f ? accent : main; });
  for (float y : {0.06f, -0.06f}) {
    // The centre height closes towards the tip, 0.06, then 0.036, then 0, so the two mirrored
    // fingers meet at 0.9 lengths.
    auto finger = stations({{0.58f, 0.05f, 0.04f, 0.04f, y}, {0.8f, 0.03f, 0.025f, 0.025f, y * 0.6f},
                            {0.9f, 0.0f, 0.0f, 0.0f, 0.0f}},
                           L);
    loft(b, finger, 6, [&](float, float) { return accent; });
  }
}

void leg(orca::MeshBuilder& b, float L, Color main, Color accent) {
  // The centre height makes the bend: it rises to 0.05 near the middle, then drops to -0.3 at the
  // foot. The thicker row at 0.5 forms the knee, where the colour also changes.
  auto st = stations({{0.0f, 0.035f, 0.035f, 0.035f, 0.0f}, {0.45f, 0.03f, 0.03f, 0.03f, 0.05f},
                      {0.5f, 0.035f, 0.035f, 0.035f, 0.04f}, {0.95f, 0.012f, 0.012f, 0.012f, -0.25f},
                      {1.0f, 0.0f, 0.0f, 0.0f, -0.3f}},
                     L);
  loft(b, st, 6, [&](float z, float) { return z > 0.5f * L ? accent : main; });
}

// A whole eel: a long round body tapering to the tail, a ridge of fin along the back, a blunt
// head with glowing eyes.
void eel(orca::MeshBuilder& b, float L, Color main, Color accent) {
  auto st = stations({{-0.5f, 0.0f, 0.0f, 0.0f, 0.0f}, {-0.4f, 0.03f, 0.04f, 0.03f, 0.0f},
                      {-0.1f, 0.06f, 0.07f, 0.06f, 0.0f}, {0.25f, 0.075f, 0.085f, 0.07f, 0.0f},
                      {0.42f, 0.07f, 0.075f, 0.06f, 0.01f}, {0.5f, 0.0f, 0.0f, 0.0f, 0.0f}},
                     L);
  loft(b, st, 10, [&](float z, float around) {
    if (around > 0.35f && around < 0.65f) return accent;
    // Cuts the body into twelve bands along its length and tints every third one: z = 0 falls in
    // band 6 and is tinted, z = 0.1 L in band 7 and is not.
    return static_cast<int>(std::floor((z / L + 0.5f) * 12.0f)) % 3 == 0 ? mix(main, accent, 0.35f) : main;
  });
  // Here x is the height above the back and the second number is the place along the body.
  std::vector<vec2> fin{{0, -0.38f}, {0.05f, -0.3f}, {0.06f, 0.0f}, {0.05f, 0.3f}, {0, 0.36f}};
  for (vec2& p : fin) p *= L;
  float top = 0.075f * L;
  // Stands the outline upright in the plane x = 0 and lifts it by `top`, so its crest reaches 0.06
  // + 0.075 = 0.135 lengths.
  plate(b, fin, 0.012f * L, accent, accent, [top](vec3 p) { return vec3(0, p.x + top, p.z); });
  eyePair(b, vec3(0.05f * L, 0.04f * L, 0.43f * L), 0.02f * L, kEyeGlow);
}

void spike(orca::MeshBuilder& b, float L, Color main, Color accent) {
  auto st = stations({{0.0f, 0.12f, 0.12f, 0.12f, 0.0f}, {0.6f, 0.05f, 0.05f, 0.05f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f, 0.0f}}, L);
  loft(b, st, 6, [&](float z, float) { return z > 0.6f * L ? accent : main; });
}

std::shared_ptr<orca::Asset> makeBeast(const orca::AssetSpec& spec) {
  std::string name = spec.getString("part", "shell");
  auto part = beastPartNamed(name);
  // The list in this message repeats the names in beastPartNamed, so the two must change together.
  if (!part) spec.error("no sea-beast part '" + name + "' (shell, turtleHead, flipper, crabBody, claw, leg, eel, spike)", "part");
  float length = spec.getFloat("length", 4.0f);
  if (length <= 0) spec.error("length must be above 0", "length");
  // The return waits until both checks have run, so a spec with a bad part and a bad length gets
  // both errors.
  if (!part || length <= 0) return nullptr;
  auto mesh = beastMesh(*part, length, spec.getColor("main", {0.3f, 0.5f, 0.4f, 1}), spec.getColor("accent", {0.9f, 0.6f, 0.4f, 1}));
  mesh->name = spec.name();
  return mesh;
}

}  // namespace

// Matches the whole name, including case, and gives nullopt for an unknown one, which makeBeast
// reports.
std::optional<BeastPart> beastPartNamed(std::string_view n) {
  static const std::pair<const char*, BeastPart> names[] = {
      {"shell", BeastPart::Shell}, {"turtleHead", BeastPart::TurtleHead}, {"flipper", BeastPart::Flipper},
      {"crabBody", BeastPart::CrabBody}, {"claw", BeastPart::Claw}, {"leg", BeastPart::Leg},
      {"eel", BeastPart::Eel}, {"spike", BeastPart::Spike}};
  for (auto& [name, part] : names)
    if (n == name) return part;
  return std::nullopt;
}

std::shared_ptr<orca::Mesh> beastMesh(BeastPart part, float L, Color main, Color accent) {
  orca::MeshBuilder b;
  // Each part has its own case and there is no default, so a new BeastPart value needs a case here
  // as well as a name in the table above.
  switch (part) {
    case BeastPart::Shell: shell(b, L, main, accent); break;
    case BeastPart::TurtleHead: turtleHead(b, L, main, accent); break;
    case BeastPart::Flipper: flipper(b, L, main, accent); break;
    case BeastPart::CrabBody: crabBody(b, L, main, accent); break;
    case BeastPart::Claw: claw(b, L, main, accent); break;
    case BeastPart::Leg: leg(b, L, main, accent); break;
    case BeastPart::Eel: eel(b, L, main, accent); break;
    case BeastPart::Spike: spike(b, L, main, accent); break;
  }
  return b.build();
}

void registerBeastMeshes() { orca::Assets::registerGenerator("mesh", "seabeast", makeBeast); }

}  // namespace game::art
