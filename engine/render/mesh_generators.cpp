/*
 * Builds the primitive shapes by feeding vertices and triangles to a MeshBuilder. Flat sides go
 * through face, which gives each side four vertices of its own. Round shapes list a profile of
 * radius and height from top to bottom, which lathe revolves about the y axis, and cap closes the
 * open ends. Winding is fixed by corner order in face, cap and plane, but lathe picks it per
 * triangle from the normals.
 */
#include "engine/render/mesh_generators.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orca::meshes {

namespace {

constexpr float kTau = 2.0f * math::kPi;

// Adds a triangle wound so that its front faces the way its vertex normals point.
// Indices are into `pos`/`nrm`, whose first entry is builder vertex `base`.
void orientedTriangle(MeshBuilder& b, const std::vector<vec3>& pos, const std::vector<vec3>& nrm, uint32_t base,
                      uint32_t i0, uint32_t i1, uint32_t i2) {
  // With front faces clockwise in this left-handed world, the cross product of the two edges
  // points out of the front. If it points against the summed vertex normals, swapping two corners
  // turns the triangle round.
  vec3 f = glm::cross(pos[i1] - pos[i0], pos[i2] - pos[i0]);
  if (glm::dot(f, nrm[i0] + nrm[i1] + nrm[i2]) < 0) std::swap(i1, i2);
  b.triangle(base + i0, base + i1, base + i2);
}

// A face of four corners around `center` with outward normal `n`, half-sizes along its axes.
void face(MeshBuilder& b, vec3 center, vec3 n, vec3 up, float halfRight, float halfUp) {
  // For n = (0, 0, -1) and up = (0, 1, 0) this gives (1, 0, 0). The corners then run bottom-left,
  // top-left, top-right, bottom-right, which is clockwise from the front. n and up must be
  // perpendicular unit vectors, or the half-sizes come out wrong.
  vec3 r = glm::cross(n, up);  // the viewer's right when facing the face
  vec3 u = up * halfUp;
  r *= halfRight;
  uint32_t i = b.vertex(center - r - u, n, {0, 0});
  b.vertex(center - r + u, n, {0, 1});
  b.vertex(center + r + u, n, {1, 1});
  b.vertex(center + r - u, n, {1, 0});
  b.quad(i, i + 1, i + 2, i + 3);
}

struct ProfilePoint {
  float radius;
  float y;
  vec2 normal;  // (outward, up)
  float v;      // texture row
};

// Revolves a profile (top to bottom) about the y axis.
void lathe(MeshBuilder& b, std::vector<vec3>& pos, std::vector<vec3>& nrm, const std::vector<ProfilePoint>& profile,
           int segments) {
  // The builder may already hold vertices, while pos and nrm restart at zero, so base links local
  // indices to builder indices.
  const auto base = static_cast<uint32_t>(b.vertexCount());
  pos.clear();
  nrm.clear();
  for (auto& p : profile)
    for (int s = 0; s <= segments; ++s) {
      float a = kTau * static_cast<float>(s) / segments;
      vec3 dir{std::cos(a), 0, std::sin(a)};
      vec3 n = glm::normalize(dir * p.normal.x + vec3(0, p.normal.y, 0));
      vec3 q = dir * p.radius + vec3(0, p.y, 0);
      b.vertex(q, n, {1.0f - static_cast<float>(s) / segments, p.v});
      pos.push_back(q);
      nrm.push_back(n);
    }
  // A row has one vertex more than there are segments: the last column repeats the first one's
  // position so that the seam can hold both ends of the u range.
  const uint32_t row = segments + 1;
  for (size_t r = 0; r + 1 < profile.size(); ++r)
    for (int s = 0; s < segments; ++s) {
      // c lies directly below a, in the next profile row. With 24 segments, r = 2 and s = 3 give a
      // = 53 and c = 78.
      uint32_t a = static_cast<uint32_t>(r) * row + s, c = a + row;
      // Skip triangles that collapse at a pole.
      if (profile[r].radius > 1e-6f) orientedTriangle(b, pos, nrm, base, a, a + 1, c);
      // This triangle has two corners on the lower row, so it is the one that vanishes at a bottom
      // pole; the one before it has two on the upper row.
      if (profile[r + 1].radius > 1e-6f) orientedTriangle(b, pos, nrm, base, a + 1, c + 1, c);
    }
}

// A flat disc cap at height y facing up (+1) or down (-1).
void cap(MeshBuilder& b, float radius, float y, float facing, int segments) {
  // The rim gets its own vertices because the side's vertices at the same positions carry
  // different normals.
  vec3 n{0, facing, 0};
  uint32_t centre = b.vertex({0, y, 0}, n, {0.5f, 0.5f});
  for (int s = 0; s <= segments; ++s) {
    float a = kTau * static_cast<float>(s) / segments;
    b.vertex({std::cos(a) * radius, y, std::sin(a) * radius}, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int s = 0; s < segments; ++s) {
    // Since the rim's last vertex repeats its first, i2 can run up to centre + 1 + segments
    // without wrapping round.
    uint32_t i1 = centre + 1 + s, i2 = centre + 2 + s;
    // Seen from above (looking down -y) increasing angle runs clockwise in a left-handed world.
    if (facing > 0) b.triangle(centre, i2, i1);
    else b.triangle(centre, i1, i2);
  }
}

}  // namespace

std::shared_ptr<Mesh> box(vec3 size) {
  MeshBuilder b;
  vec3 h = size * 0.5f;
  face(b, {0, 0, -h.z}, {0, 0, -1}, {0, 1, 0}, h.x, h.y);
  face(b, {0, 0, h.z}, {0, 0, 1}, {0, 1, 0}, h.x, h.y);
  // Seen from the side, right lies along z, so the half-width here is h.z.
  face(b, {-h.x, 0, 0}, {-1, 0, 0}, {0, 1, 0}, h.z, h.y);
  face(b, {h.x, 0, 0}, {1, 0, 0}, {0, 1, 0}, h.z, h.y);
  // Up must not be parallel to the normal, so the top and bottom faces use the z axis instead of
  // y.
  face(b, {0, h.y, 0}, {0, 1, 0}, {0, 0, 1}, h.x, h.z);
  face(b, {0, -h.y, 0}, {0, -1, 0}, {0, 0, -1}, h.x, h.z);
  return b.build("Cube");
}

std::shared_ptr<Mesh> cube(float size) { return box(vec3(size)); }

std::shared_ptr<Mesh> sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  // A single ring would leave only the two poles, where lathe skips the triangles.
  rings = std::max(rings, 2);
  std::vector<ProfilePoint> profile;
  for (int r = 0; r <= rings; ++r) {
    float t = math::kPi * static_cast<float>(r) / rings;
    profile.push_back({radius * std::sin(t), radius * std::cos(t), {std::sin(t), std::cos(t)},
                       1.0f - static_cast<float>(r) / rings});
  }
  MeshBuilder b;
  std::vector<vec3> pos, nrm;
  lathe(b, pos, nrm, profile, segments);
  return b.build("Sphere");
}

std::shared_ptr<Mesh> capsule(float radius, float height, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  // Keeps half from going negative, which would push the hemispheres into each other.
  height = std::max(height, 2 * radius);
  const float half = height * 0.5f - radius;
  std::vector<ProfilePoint> profile;
  for (int r = 0; r <= rings; ++r) {  // top hemisphere, pole to equator
    float t = 0.5f * math::kPi * static_cast<float>(r) / rings;
    profile.push_back({radius * std::sin(t), half + radius * std::cos(t), {std::sin(t), std::cos(t)}, 0});
  }
  // The equator is listed twice, at +half and at -half, and the band lathe builds between those
  // rows is the straight side.
  for (int r = 0; r <= rings; ++r) {  // bottom hemisphere, equator to pole
    float t = 0.5f * math::kPi + 0.5f * math::kPi * static_cast<float>(r) / rings;
    profile.push_back({radius * std::sin(t), -half + radius * std::cos(t), {std::sin(t), std::cos(t)}, 0});
  }
  // Rows are spaced by height, so v follows y across caps and side alike. With radius 0.5 and
  // height 2, the upper equator at y = 0.5 gets v = 0.75.
  for (auto& p : profile) p.v = (p.y + height * 0.5f) / height;
  MeshBuilder b;
  std::vector<vec3> pos, nrm;
  lathe(b, pos, nrm, profile, segments);
  return b.build("Capsule");
}

std::shared_ptr<Mesh> cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  float h = height * 0.5f;
  MeshBuilder b;
  std::vector<vec3> pos, nrm;
  lathe(b, pos, nrm, {{radius, h, {1, 0}, 1}, {radius, -h, {1, 0}, 0}}, segments);
  cap(b, radius, h, 1, segments);
  cap(b, radius, -h, -1, segments);
  return b.build("Cylinder");
}

std::shared_ptr<Mesh> cone(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  float h = height * 0.5f;
  // The side runs along (radius, -height), and (height, radius) is perpendicular to it. Radius 0.5
  // and height 1 give about (0.89, 0.45).
  vec2 n = glm::normalize(vec2(height, radius));
  MeshBuilder b;
  std::vector<vec3> pos, nrm;
  lathe(b, pos, nrm, {{0, h, n, 1}, {radius, -h, n, 0}}, segments);
  cap(b, radius, -h, -1, segments);
  return b.build("Cone");
}

std::shared_ptr<Mesh> plane(float size, int subdivisions) {
  subdivisions = std::max(subdivisions, 1);
  MeshBuilder b;
  // Size 10 with 10 subdivisions gives step 1 and start -5, hence 11 × 11 vertices.
  const float step = size / subdivisions, start = -size * 0.5f;
  for (int z = 0; z <= subdivisions; ++z)
    for (int x = 0; x <= subdivisions; ++x)
      b.vertex({start + x * step, 0, start + z * step}, {0, 1, 0},
               {static_cast<float>(x) / subdivisions, static_cast<float>(z) / subdivisions});
  const uint32_t row = subdivisions + 1;
  for (int z = 0; z < subdivisions; ++z)
    for (int x = 0; x < subdivisions; ++x) {
      uint32_t a = z * row + x;
      // Seen from above: a (near-left), a+row (far-left), a+row+1 (far-right), a+1 is clockwise.
      b.quad(a, a + row, a + row + 1, a + 1);
    }
  return b.build("Plane");
}

std::shared_ptr<Mesh> quad(float size) {
  MeshBuilder b;
  face(b, {0, 0, 0}, {0, 0, -1}, {0, 1, 0}, size * 0.5f, size * 0.5f);
  return b.build("Quad");
}

}  // namespace orca::meshes
