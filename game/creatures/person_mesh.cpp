/*
 * Builds a standing figure from simple lofted pieces and offers it as a mesh generator. column and
 * ball make stations for a piece that starts at 0, upright turns it to stand at its place and adds
 * it to the figure, and personMesh sizes and places the pieces as fractions of the height. The
 * generator fills a PersonLook from the asset's settings.
 */
#include "game/creatures/person_mesh.hpp"

#include <vector>

#include "engine/scene/assets.hpp"
#include "game/creatures/mesh_loft.hpp"

namespace game::art {

namespace {

using orca::Color;
using orca::vec3;

// A limb or body part standing along y: lofted from stations given along its own height.
void upright(orca::MeshBuilder& b, const std::vector<Station>& stations, vec3 at, Color colour) {
  // The loft runs along z; turn it to stand up (z -> y) by building with the stations, then
  // rotating every point.
  orca::MeshBuilder part;
  // Shades the flat colour around the section, from full at 0 to 0.64 at 0.5; the end caps get the
  // darkest value.
  loft(part, stations, 8, [colour](float, float around) {
    const float light = 0.82f + 0.18f * std::cos(around * 6.2831853f);
    return Color{colour.r * light, colour.g * light, colour.b * light, 1};
  });
  // The quarter turn takes z to y and y to -z, so a station's top and bottom become the piece's
  // depth. The move comes after the turn.
  const orca::mat4 stand = glm::translate(orca::mat4(1), at) * glm::rotate(orca::mat4(1), -1.5707963f, vec3(1, 0, 0));
  b.append(*part.build(), stand);
}

// Tapers from w0 to w1, with both ends drawn in to 0.8 over a tenth of the length. depth is the
// ratio of depth to width: 0.6 gives a flat torso.
std::vector<Station> column(float length, float w0, float w1, float depth = 1.0f) {
  return {{0, w0 * 0.8f, w0 * depth * 0.8f, w0 * depth * 0.8f, 0},
          {length * 0.1f, w0, w0 * depth, w0 * depth, 0},
          {length * 0.9f, w1, w1 * depth, w1 * depth, 0},
          {length, w1 * 0.8f, w1 * depth * 0.8f, w1 * depth * 0.8f, 0}};
}

// The ball stands on z 0 and reaches 2 * radius, so the place given to upright is its lowest
// point, not its centre.
std::vector<Station> ball(float radius) {
  std::vector<Station> s;
  const int n = 7;
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / n;
    const float z = t * 2 * radius;
    const float r = std::max(0.02f * radius, radius * std::sin(t * 3.1415926f));
    s.push_back({z, r, r, r, 0});
  }
  return s;
}

}  // namespace

std::shared_ptr<orca::Mesh> personMesh(const PersonLook& p) {
  orca::MeshBuilder b;
  const float h = p.height, k = p.build;
  // Neighbouring pieces overlap to hide the joints: the legs span 0.04 to 0.50 of the height and
  // the torso starts at 0.46. The head ends at 0.98, the hair at about 1.04.
  const float leg = h * 0.46f, torso = h * 0.32f, head = h * 0.085f;
  const float hip = h * 0.07f * k, shoulder = h * 0.11f * k;
  // Shoes, legs, body, arms, head and a cap of hair.
  for (float side : {-1.0f, 1.0f}) {
    upright(b, column(h * 0.05f, h * 0.04f, h * 0.035f, 1.4f), vec3(side * hip, 0, h * 0.015f), p.shoes);
    upright(b, column(leg, h * 0.045f * k, h * 0.055f * k), vec3(side * hip, h * 0.04f, 0), p.trousers);
    upright(b, column(torso * 0.95f, h * 0.03f, h * 0.035f), vec3(side * (shoulder + h * 0.03f), leg + torso * 0.05f, 0),
            p.shirt);
    upright(b, ball(h * 0.032f), vec3(side * (shoulder + h * 0.03f), leg - h * 0.02f, 0), p.skin);
  }
  upright(b, column(torso, hip * 1.6f, shoulder, 0.6f), vec3(0, leg, 0), p.shirt);
  upright(b, column(h * 0.04f, h * 0.025f, h * 0.025f), vec3(0, leg + torso, 0), p.skin);
  upright(b, ball(head), vec3(0, leg + torso + h * 0.03f, 0), p.skin);
  upright(b, ball(head * 1.06f), vec3(0, leg + torso + h * 0.03f + head * 0.55f, -head * 0.12f), p.hair);
  return b.build("person");
}

void registerPersonMesh() {
  orca::Assets::registerGenerator("mesh", "person", [](const orca::AssetSpec& s) -> std::shared_ptr<orca::Asset> {
    PersonLook p;
    p.height = s.getFloat("height", p.height);
    p.build = s.getFloat("build", p.build);
    p.skin = s.getColor("skin", p.skin);
    p.hair = s.getColor("hair", p.hair);
    p.shirt = s.getColor("shirt", p.shirt);
    p.trousers = s.getColor("trousers", p.trousers);
    p.shoes = s.getColor("shoes", p.shoes);
    // A height of exactly 0.2 is refused and 4 is accepted. A refused height is reported against
    // its setting and gives no mesh.
    if (p.height <= 0.2f || p.height > 4.0f) {
      s.error("height must be between 0.2 and 4 metres", "height");
      return nullptr;
    }
    auto m = personMesh(p);
    m->name = s.name();
    return m;
  });
}

}  // namespace game::art
