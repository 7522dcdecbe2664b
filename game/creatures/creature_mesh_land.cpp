/*
 * Assembles whole land figures, an anomalocaris and a pair of footprints from simple bodies and
 * plates. Two helpers cover the rounded shapes: one stands a body up along y, the other lays it
 * along z. The mesh functions place these with overlapping ends so that the joints don't show, and
 * repeat paired limbs with a sign of -1 and 1. The registered generators read a spec's parameters,
 * with defaults, and pass the finished mesh through one last step that reports unread parameters
 * and names it.
 */
#include "game/creatures/creature_mesh_land.hpp"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/assets.hpp"
#include "game/creatures/mesh_loft.hpp"

namespace game::art {

using orca::Color;
using orca::vec3;

namespace {

LoftColour plain(Color c) {
  return [c](float, float) { return c; };
}

// A round body from `bottom` to `top` along y at (x, z): radii by height fraction.
void upright(orca::MeshBuilder& b, vec3 at, float length, std::initializer_list<std::pair<float, float>> radii,
             Color colour, float depthScale = 1.0f) {
  std::vector<Station> st;
  // Only the height is a fraction of `length`; the radii are absolute. `depthScale` flattens the
  // body front to back, since the station's vertical extent becomes depth after the rotation
  // below.
  for (auto [f, r] : radii) st.push_back({f * length, r, r * depthScale, r * depthScale, 0});
  orca::MeshBuilder part;
  loft(part, st, 8, plain(colour));
  // The loft runs along z, so the part is built in its own buffer, turned by -90 degrees about x,
  // which takes +z to +y, and then moved so that its foot stands at `at`.
  const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1), at), glm::radians(-90.0f), vec3(1, 0, 0));
  b.append(*part.build(), m);
}

// A body lying along z, its stations (z, half-width, half-height) about the centre line at `at`.
void lying(orca::MeshBuilder& b, vec3 at, std::initializer_list<std::array<float, 3>> rows, Color colour) {
  // Unlike in `upright`, the z values here are absolute and may be negative.
  std::vector<Station> st;
  for (auto& r : rows) st.push_back({r[0], r[1], r[2], r[2], 0});
  loft(b, st, 8, plain(colour), at);
}

}  // namespace

std::shared_ptr<orca::Mesh> childMesh(float h, const ChildColours& c) {
  orca::MeshBuilder b;
  // Everything is a multiple of the height `h`. The legs reach 0.46 h and the torso starts at 0.44
  // h; the hands end at 0.51 h, just inside the sleeves that start at 0.5 h.
  for (float s : {-1.0f, 1.0f}) {
    upright(b, {0.07f * h * s, 0, 0}, 0.46f * h, {{0, 0.05f * h}, {0.05f, 0.055f * h}, {1, 0.06f * h}}, c.trousers);
    upright(b, {0.19f * h * s, 0.5f * h, 0}, 0.27f * h, {{0, 0.035f * h}, {0.85f, 0.04f * h}, {1, 0.03f * h}}, c.shirt);
    upright(b, {0.19f * h * s, 0.44f * h, 0}, 0.07f * h, {{0, 0.01f * h}, {0.5f, 0.035f * h}, {1, 0.03f * h}}, c.skin);
  }
  // With a depth scale of 0.7, the chest is 0.15 h to each side but only 0.105 h to front and
  // back.
  upright(b, {0, 0.44f * h, 0}, 0.35f * h, {{0, 0.13f * h}, {0.5f, 0.14f * h}, {0.9f, 0.15f * h}, {1, 0.05f * h}},
          c.shirt, 0.7f);
  upright(b, {0, 0.78f * h, 0}, 0.22f * h,
          {{0, 0.02f * h}, {0.2f, 0.08f * h}, {0.5f, 0.1f * h}, {0.8f, 0.085f * h}, {1, 0.01f * h}}, c.skin);
  // The hair starts at 0.9 h with a radius of 0.104 h, a little more than the head's 0.098 h
  // there, so it covers the skull; it also sits slightly back to leave the face free.
  upright(b, {0, 0.9f * h, -0.01f * h}, 0.12f * h, {{0, 0.104f * h}, {0.6f, 0.09f * h}, {1, 0.02f * h}}, c.hair);
  return b.build("child", true);
}

std::shared_ptr<orca::Mesh> dogMesh(Color coat, Color patch) {
  orca::MeshBuilder b;
  // The dog has a fixed size. Its body is centred at a height of 0.42, and the legs reach up to
  // 0.4, so their tops are hidden inside it.
  lying(b, {0, 0.42f, 0}, {{-0.35f, 0.03f, 0.04f}, {-0.3f, 0.13f, 0.14f}, {0.1f, 0.15f, 0.16f}, {0.3f, 0.12f, 0.13f}, {0.36f, 0.03f, 0.04f}}, coat);
  lying(b, {0, 0.62f, 0.36f}, {{-0.1f, 0.03f, 0.03f}, {-0.05f, 0.1f, 0.1f}, {0.08f, 0.09f, 0.09f}, {0.14f, 0.05f, 0.05f}, {0.22f, 0.04f, 0.035f}, {0.24f, 0.01f, 0.01f}}, patch);
  for (float s : {-1.0f, 1.0f}) {
    upright(b, {0.09f * s, 0, 0.24f}, 0.4f, {{0, 0.04f}, {0.2f, 0.035f}, {1, 0.05f}}, coat);
    upright(b, {0.09f * s, 0, -0.24f}, 0.4f, {{0, 0.04f}, {0.2f, 0.035f}, {1, 0.055f}}, coat);
    // The ears are uprights too, flattened to 0.4 of their width from front to back.
    upright(b, {0.07f * s, 0.66f, 0.34f}, 0.14f, {{0, 0.04f}, {0.7f, 0.03f}, {1, 0.005f}}, coat, 0.4f);
  }
  lying(b, {0, 0.5f, -0.5f}, {{-0.16f, 0.005f, 0.005f}, {0.0f, 0.03f, 0.03f}, {0.16f, 0.02f, 0.02f}}, coat);
  return b.build("dog", true);
}

std::shared_ptr<orca::Mesh> anomalocarisMesh(float L, Color colour) {
  orca::MeshBuilder b;
  // The body spans z from -0.5 L to 0.5 L, broad and flat: at the middle 0.11 L to each side but
  // 0.05 L up and down.
  lying(b, {0, 0, 0}, {{-0.5f * L, 0.01f * L, 0.01f * L}, {-0.35f * L, 0.06f * L, 0.03f * L}, {0.0f, 0.11f * L, 0.05f * L}, {0.3f * L, 0.1f * L, 0.05f * L}, {0.45f * L, 0.06f * L, 0.04f * L}, {0.5f * L, 0.01f * L, 0.01f * L}}, colour);
  const Color lobe{colour.r * 0.8f, colour.g * 0.8f, colour.b * 0.85f, 1};
  for (int i = 0; i < 8; ++i) {
    // The eight pairs of side lobes run from front to back and get shorter: the first is at z =
    // 0.32 L with w = 0.16 L, the last at -0.31 L with 0.09 L.
    const float z = (0.32f - 0.09f * static_cast<float>(i)) * L, w = (0.16f - 0.01f * static_cast<float>(i)) * L;
    // The placing function moves the lobe 0.06 L outward, less than the body's half-width at each
    // lobe, so the root stays hidden inside the body.
    plate(b, {{0, -0.035f * L}, {w, -0.05f * L}, {w * 1.1f, 0.0f}, {w, 0.04f * L}, {0, 0.035f * L}}, 0.004f * L, colour, lobe,
          [z, L](vec3 p) { return vec3(p.x >= 0 ? p.x + 0.06f * L : p.x - 0.06f * L, 0.0f, p.z + z); });
    // The same lobe for the other side, with x negated in both the outline and the shift.
    plate(b, {{0, -0.035f * L}, {-w, -0.05f * L}, {-w * 1.1f, 0.0f}, {-w, 0.04f * L}, {0, 0.035f * L}}, 0.004f * L, colour, lobe,
          [z, L](vec3 p) { return vec3(p.x - 0.06f * L, 0.0f, p.z + z); });
  }
  for (float s : {-1.0f, 1.0f}) {
    // The front limbs span z from 0.48 L to 0.74 L, so they begin inside the head end and reach
    // out past it.
    lying(b, {0.05f * L * s, -0.02f * L, 0.6f * L}, {{-0.12f * L, 0.02f * L, 0.02f * L}, {0.0f, 0.018f * L, 0.018f * L}, {0.1f * L, 0.012f * L, 0.012f * L}, {0.14f * L, 0.002f * L, 0.002f * L}}, lobe);
    upright(b, {0.08f * L * s, 0.03f * L, 0.42f * L}, 0.06f * L, {{0, 0.008f * L}, {0.7f, 0.02f * L}, {1, 0.01f * L}}, {0.1f, 0.1f, 0.1f, 1});
  }
  return b.build("anomalocaris", true);
}

std::shared_ptr<orca::Mesh> footprintMesh(Color colour) {
  orca::MeshBuilder b;
  // The sign shifts each print both sideways and along z, which sets the two feet in a stride. The
  // fixed height of 0.005 keeps the prints just above a ground at y = 0.
  for (float s : {-1.0f, 1.0f})
    plate(b, {{-0.05f, -0.12f}, {0.05f, -0.12f}, {0.06f, 0.05f}, {0.0f, 0.13f}, {-0.06f, 0.05f}}, 0.004f, colour, colour,
          [s](vec3 p) { return vec3(p.x + 0.1f * s, 0.005f, p.z + 0.08f * s); });
  return b.build("footprint");
}

namespace {

std::shared_ptr<orca::Asset> named(std::shared_ptr<orca::Mesh> m, const orca::AssetSpec& s) {
  // Each parameter must be read before this call. The callers read theirs while building the mesh
  // argument, which is evaluated before this body runs.
  s.reportUnread();
  m->name = s.name();
  return m;
}

}  // namespace

void registerLandMeshes() {
  orca::Assets::registerGenerator("mesh", "child", [](const orca::AssetSpec& s) {
    // The defaults in ChildColours stand in for colours that the spec leaves out.
    ChildColours c;
    c.shirt = s.getColor("shirt", c.shirt);
    c.trousers = s.getColor("trousers", c.trousers);
    c.skin = s.getColor("skin", c.skin);
    c.hair = s.getColor("hair", c.hair);
    return named(childMesh(s.getFloat("height", 1.3f), c), s);
  });
  orca::Assets::registerGenerator("mesh", "dog", [](const orca::AssetSpec& s) {
    return named(dogMesh(s.getColor("coat", {0.78f, 0.56f, 0.31f, 1}), s.getColor("patch", {1, 1, 1, 1})), s);
  });
  orca::Assets::registerGenerator("mesh", "anomalocaris", [](const orca::AssetSpec& s) {
    return named(anomalocarisMesh(s.getFloat("length", 1.2f), s.getColor("colour", {0.69f, 0.35f, 0.23f, 1})), s);
  });
  orca::Assets::registerGenerator("mesh", "footprint", [](const orca::AssetSpec& s) {
    return named(footprintMesh(s.getColor("colour", {0.72f, 0.6f, 0.42f, 1})), s);
  });
}

}  // namespace game::art
