/*
 * Checks the shape generators, mesh validation, change versions, the mesh builder and the bounds
 * of a turned box. The generated shapes come from one shared table and are run through two tests,
 * one for size and normals and one for winding. Winding is tested by geometry: the cross product
 * of two triangle edges must point the same way as the vertex normals, and the builder test uses
 * the same rule on parts it has moved and mirrored.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh.hpp"
#include "engine/render/mesh_generators.hpp"

using namespace orca;

namespace {

// One row of the shape table. The size is the full width, height and depth, so the capsule of
// radius 0.5 and height 3 is expected to be 3 tall with its round ends included.
struct Shape {
  const char* name;
  std::shared_ptr<Mesh> mesh;
  vec3 size;  // expected bounds
};

std::vector<Shape> shapes() {
  return {{"cube", meshes::cube(2), {2, 2, 2}},
          {"box", meshes::box({1, 2, 3}), {1, 2, 3}},
          {"sphere", meshes::sphere(0.5f, 12, 8), {1, 1, 1}},
          {"capsule", meshes::capsule(0.5f, 3, 12, 4), {1, 3, 1}},
          {"cylinder", meshes::cylinder(1, 2, 12), {2, 2, 2}},
          {"cone", meshes::cone(0.5f, 1, 12), {1, 1, 1}},
          {"plane", meshes::plane(10, 3), {10, 0, 10}},
          {"quad", meshes::quad(2), {2, 2, 0}}};
}

}  // namespace

TEST(Meshes, GeneratedShapesAreValidWithTheirSizeAndUnitNormals) {
  for (const Shape& s : shapes()) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.mesh->validate(), "");
    EXPECT_GT(s.mesh->triangleCount(), 0u);
    // Extents reach from the centre to a side, so they are doubled to compare with full sizes.
    vec3 size = s.mesh->bounds().extents * 2.0f;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(size[i], s.size[i], 0.02f) << "axis " << i;
    ASSERT_EQ(s.mesh->normals().size(), s.mesh->vertexCount());
    for (vec3 n : s.mesh->normals()) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
  }
}

// Front faces wind clockwise seen from outside: the left-handed face normal points away from
// the centre of these convex shapes, and agrees with the vertex normals.
TEST(Meshes, GeneratedTrianglesWindClockwiseFromOutside) {
  for (const Shape& s : shapes()) {
    SCOPED_TRACE(s.name);
    const auto& p = s.mesh->positions();
    const auto& n = s.mesh->normals();
    const auto& idx = s.mesh->indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
      vec3 a = p[idx[i]], b = p[idx[i + 1]], c = p[idx[i + 2]];
      vec3 face = glm::cross(b - a, c - a);
      // A triangle with almost no area has no usable face direction, so its sign would mean
      // nothing.
      if (glm::length(face) < 1e-9f) continue;
      // The three normals are added so that curved shapes, whose corners differ, are judged by
      // their overall direction. Just the sign matters, so nothing needs to be normalised.
      EXPECT_GT(glm::dot(face, n[idx[i]] + n[idx[i + 1]] + n[idx[i + 2]]), 0.0f) << "triangle " << i / 3;
    }
  }
}

TEST(Meshes, ValidateNamesWhatIsWrong) {
  struct Case {
    const char* name;
    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::vector<uint32_t> indices;
    const char* expect;  // start of the message, "" for a valid mesh
  };
  // Wound by the same rule as the generators: (0, 1, 0) cross (1, 0, 0) is (0, 0, -1), so the
  // front faces -z.
  const std::vector<vec3> tri{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  const Case cases[] = {
      {"valid", tri, {}, {0, 1, 2}, ""},
      {"normals short", tri, {{0, 0, 1}}, {0, 1, 2}, "normals has 1 entries for 3 positions"},
      {"index past end", tri, {}, {0, 1, 3}, "index 2 is 3, past the last vertex (3 vertices)"},
      {"not triangles", tri, {}, {0, 1}, "2 indices is not a whole number of triangles"},
  };
  for (const Case& c : cases) {
    // The setters take lists that do not fit together without refusing them; the mismatch is
    // reported when validate is called, so the order of the three calls does not matter here.
    Mesh m;
    m.setPositions(c.positions);
    m.setNormals(c.normals);
    m.setIndices(c.indices);
    EXPECT_EQ(m.validate().rfind(c.expect, 0), 0u) << c.name << ": " << m.validate();
  }
}

TEST(Meshes, EveryChangeMovesTheVersion) {
  auto m = meshes::cube();
  // The version is compared as greater, not as one more, so a change may move it by several steps.
  uint64_t v = m->version();
  m->setColors(std::vector<Color>(m->vertexCount(), Color{1, 0, 0, 1}));
  EXPECT_GT(m->version(), v);
  v = m->version();
  m->recalculateNormals();
  EXPECT_GT(m->version(), v);
}

TEST(MeshBuilder, AppendsPartsMovedTintedAndMirroredWithFrontFacesKept) {
  auto part = meshes::cube(1);
  MeshBuilder b;
  b.append(*part, glm::translate(mat4(1), vec3(2, 0, 0)), {1, 0, 0, 1});
  // A scale of -1 on one axis turns every triangle inside out. The loop at the end would find a
  // negative dot product if the index order were left as it was.
  b.append(*part, glm::scale(mat4(1), vec3(-1, 1, 1)));  // mirrored: winding must flip back
  b.nextSubMesh();
  b.flatTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1, 1});
  auto m = b.build("creature");
  EXPECT_EQ(m->validate(), "");
  ASSERT_EQ(m->subMeshes().size(), 2u);
  EXPECT_EQ(m->subMeshes()[1].count, 3u);
  // The unit cube moved by 2 spans 1.5 to 2.5 in x and the mirrored one spans -0.5 to 0.5, while
  // the flat triangle stays within 0 to 1. These values are exact in binary, so plain equality
  // works.
  EXPECT_EQ(m->bounds().min().x, -0.5f);
  EXPECT_EQ(m->bounds().max().x, 2.5f);
  EXPECT_EQ(m->colors()[0], (Color{1, 0, 0, 1}));
  const auto& p = m->positions();
  const auto& n = m->normals();
  const auto& idx = m->indices();
  for (size_t i = 0; i < idx.size(); i += 3) {
    vec3 face = glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]);
    EXPECT_GT(glm::dot(face, n[idx[i]]), 0.0f) << "triangle " << i / 3;
  }
}

TEST(Bounds, TransformedBoxesContainTheTurnedBox) {
  Bounds b{{0, 0, 0}, {1, 1, 1}};
  // The turn is applied first and the move second, so the centre ends at x = 5. Turned by 45
  // degrees about y, a half width of 1 reaches cos 45 + sin 45 = 1.414 along x, while y keeps its
  // extent of 1.
  mat4 m = glm::translate(mat4(1), vec3(5, 0, 0)) * glm::mat4_cast(math::angleAxis(45, {0, 1, 0}));
  Bounds t = b.transformed(m);
  EXPECT_NEAR(t.center.x, 5, 1e-5);
  EXPECT_NEAR(t.extents.x, std::sqrt(2.0f), 1e-5);
  EXPECT_NEAR(t.extents.y, 1, 1e-5);
}
