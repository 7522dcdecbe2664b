/*
 * Loads meshes, textures and materials from short YAML texts and checks the assets or the error
 * messages that come out. The asset store is shared by the whole process, so the fixture empties
 * it before and after a test and registers the render assets in between. Text goes through load,
 * which parses the definitions, generates the assets and returns the problems as one string, and
 * the tests then fetch assets by kind and name. The last test also loads the same text twice with
 * a cache folder set, to tell reading back from generating.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/disk_cache.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/register_render.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/assets.hpp"

using namespace orca;

namespace {

struct RenderAssets : ::testing::Test {
  RenderAssets() {
    // Emptied before registering, since the other order would throw away the built-in meshes that
    // registerRender has just added.
    Assets::clear();
    registerRender();
  }
  ~RenderAssets() override { Assets::clear(); }
  // Loads asset definitions; returns the problems as text.
  std::string load(const std::string& text) {
    // Parsing and generating add to the same list, so an empty result means that neither step
    // reported a problem.
    LoadErrors errors;
    Assets::loadText(text, "test.yaml", errors);
    Assets::generateAll(errors);
    std::string out;
    for (auto& e : errors) out += e.str() + "\n";
    return out;
  }
};

}  // namespace

TEST_F(RenderAssets, BuiltInMeshesAreThereByName) {
  for (const char* n : {"Cube", "Sphere", "Capsule", "Cylinder", "Cone", "Plane", "Quad"}) {
    auto m = Assets::get<Mesh>(n);
    ASSERT_TRUE(m) << n;
    EXPECT_EQ(m->validate(), "") << n;
  }
}

TEST_F(RenderAssets, MeshesFromShapesAndGeneratorNames) {
  EXPECT_EQ(load("- {kind: mesh, name: Ball, parameters: {shape: sphere, radius: 2, segments: 8, rings: 4}}\n"
                 "- {kind: mesh, name: Pillar, generator: cylinder, parameters: {radius: 0.25, height: 3}}\n"),
            "");
  // A radius of 2 is already a half size, so the extent is 2. The pillar's height of 3 is a full
  // size, so its extent in y is 1.5.
  EXPECT_NEAR(Assets::get<Mesh>("Ball")->bounds().extents.x, 2, 1e-4);
  EXPECT_NEAR(Assets::get<Mesh>("Pillar")->bounds().extents.y, 1.5f, 1e-4);
}

TEST_F(RenderAssets, MaterialsTakeTheirShaderAndProperties) {
  std::string errors = load(
      "- {kind: texture, name: Sand, parameters: {color: [0.9, 0.8, 0.5], width: 4, height: 4, wrap: repeat}}\n"
      "- kind: material\n"
      "  name: Seabed\n"
      "  parameters:\n"
      "    shader: Standard\n"
      "    queue: 2100\n"
      "    properties: {_Color: [0.2, 0.4, 0.6], _MainTex: Sand, _Glow: 0.5, _Tint: \"#ff000080\", _Offset: [1, 2]}\n");
  EXPECT_EQ(errors, "");
  auto m = Assets::get<Material>("Seabed");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->shader()->name, "Standard");
  EXPECT_EQ(m->queue(), 2100);
  // The definition gives three numbers for the colour, and alpha is filled in as 1.
  EXPECT_EQ(m->color(), (Color{0.2f, 0.4f, 0.6f, 1}));
  ASSERT_TRUE(m->mainTexture());
  EXPECT_EQ(m->mainTexture()->name, "Sand");
  EXPECT_EQ(m->mainTexture()->wrap, WrapMode::Repeat);
  EXPECT_FLOAT_EQ(m->getFloat("_Glow"), 0.5f);
  // The last two hex digits are alpha: 80 is 128, and 128 / 255 = 0.502, hence the tolerance.
  EXPECT_NEAR(m->getColor("_Tint").a, 0.5f, 0.01f);
  // A list of two numbers fills the vector from the front and leaves the rest at zero.
  EXPECT_EQ(m->getVector("_Offset"), vec4(1, 2, 0, 0));
}

TEST_F(RenderAssets, BadDefinitionsNameTheFileLineAndField) {
  struct Case {
    const char* text;
    const char* expect;
  };
  // Each text holds one definition on its first line, so test.yaml:1 is the expected place for
  // them all. The texture with width 0 gives no height, which is taken as 1 and shows up as 0x1 in
  // the message.
  const Case cases[] = {
      {"- {kind: material, name: A, parameters: {shader: Nope}}\n", "there is no shader named 'Nope'"},
      {"- {kind: material, name: B, parameters: {properties: {_MainTex: Missing}}}\n",
       "there is no texture named 'Missing'"},
      {"- {kind: mesh, name: C, parameters: {shape: donut}}\n", "'donut' is not a mesh shape"},
      {"- {kind: texture, name: D, parameters: {width: 0}}\n", "0x1 is not a texture size"},
      {"- {kind: texture, name: E, parameters: {file: nowhere.png}}\n", "cannot read picture"},
      {"- {kind: texture, name: F, parameters: {filter: blurry}}\n", "'blurry' is not one of point, bilinear, trilinear"},
      {"- {kind: rendertexture, name: G, parameters: {width: -3}}\n", "is not a render texture size"},
  };
  for (const Case& c : cases) {
    std::string errors = load(c.text);
    EXPECT_NE(errors.find("test.yaml:1"), std::string::npos) << errors;
    EXPECT_NE(errors.find(c.expect), std::string::npos) << c.expect << "\n got: " << errors;
    // Emptied so that a definition from one case cannot affect the next.
    Assets::clear();
  }
}

// Meshes and textures that named generators make are kept in the cache folder: the next run
// reads back the same vertices, sub-meshes and pixels, and nothing is kept without a folder.
TEST_F(RenderAssets, GeneratedMeshesAndTexturesReadBackFromTheCacheFolder) {
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("orca_render_keep_" + std::to_string(::getpid()));
  DiskCache::setDirectory(dir);
  int drawings = 0;
  // The counter is captured by reference, so it goes on counting when the same generator is
  // registered a second time below.
  auto dots = [&drawings](const AssetSpec& s) -> std::shared_ptr<Asset> {
    ++drawings;
    const int n = s.getInt("size", 4);
    std::vector<uint8_t> px(static_cast<size_t>(n) * n * 4);
    // The cast keeps the low eight bits, so byte 7 is 259 - 256 = 3. The varied values make
    // shifted or swapped pixels show up in the comparison.
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 37);
    return Texture::fromPixels(n, n, std::move(px), s.name());
  };
  Assets::registerGenerator(Texture::kKind, "testdots", dots);
  const std::string text =
      "- {kind: mesh, name: Pillar, generator: cylinder, parameters: {radius: 0.25, height: 3}}\n"
      "- {kind: texture, name: Dots, generator: testdots, parameters: {size: 8}}\n";
  ASSERT_EQ(load(text), "");
  // These pointers keep the first assets alive after the store is emptied. The new mesh therefore
  // cannot get the old one's address, and comparing the two pointers shows that it really is
  // another object.
  auto made = Assets::get<Mesh>("Pillar");
  auto drawn = Assets::get<Texture>("Dots");
  ASSERT_TRUE(made && drawn);
  const std::vector<vec3> positions = made->positions();
  const std::vector<uint32_t> indices = made->indices();
  const std::vector<uint8_t> pixels = drawn->pixels();
  // Stands in for a new run: the store is emptied, the render assets and the test generator are
  // registered again, and the same text is loaded while the cache folder stays in place.
  Assets::clear();
  registerRender();
  Assets::registerGenerator(Texture::kKind, "testdots", dots);
  ASSERT_EQ(load(text), "");
  EXPECT_EQ(drawings, 1) << "the texture was read back, not drawn again";
  auto kept = Assets::get<Mesh>("Pillar");
  ASSERT_TRUE(kept);
  EXPECT_NE(kept.get(), made.get());
  EXPECT_EQ(kept->positions(), positions);
  EXPECT_EQ(kept->indices(), indices);
  EXPECT_EQ(kept->subMeshes().size(), made->subMeshes().size());
  EXPECT_EQ(kept->validate(), "");
  EXPECT_NEAR(kept->bounds().extents.y, 1.5f, 1e-4);
  EXPECT_EQ(Assets::get<Texture>("Dots")->pixels(), pixels);
  // The cache is pointed away from the folder before the folder is deleted, so later tests do not
  // use it.
  DiskCache::setDirectory({});
  std::filesystem::remove_all(dir);
}
