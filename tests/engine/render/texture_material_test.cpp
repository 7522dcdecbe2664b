/*
 * Checks textures, temporary render textures, materials and shaders from the CPU side, through
 * their values, versions and log lines. Textures and materials carry a version that must grow when
 * their contents change, and the shader globals have one of their own. Problems are mostly checked
 * through the log: a test takes a mark first and then searches from that mark for the message.
 * Shader globals are shared by the process, so their test clears them at both ends.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"

using namespace orca;

TEST(Texture, BadSizesAndByteCountsAreRefusedWithTheTexturesName) {
  struct Case {
    int w, h;
    size_t bytes;
    TextureFormat format;
    const char* log;  // empty: accepted
  };
  // RGBA8 needs four bytes a pixel, so 2 x 2 takes 16; Alpha8 needs one, so it takes 4. Too many
  // bytes are refused just like too few.
  const Case cases[] = {
      {2, 2, 16, TextureFormat::RGBA8, ""},
      {2, 2, 4, TextureFormat::Alpha8, ""},
      {0, 2, 0, TextureFormat::RGBA8, "Texture 'T': 0x2 is not a valid size"},
      {2, 2, 12, TextureFormat::RGBA8, "Texture 'T': 12 bytes given for 2x2 RGBA8 (16 needed)"},
      {2, 2, 16, TextureFormat::Alpha8, "Texture 'T': 16 bytes given for 2x2 Alpha8 (4 needed)"},
  };
  for (const Case& c : cases) {
    // The mark limits the search to lines logged from here on, so a message from an earlier case
    // cannot satisfy this one.
    uint64_t mark = Log::mark();
    std::vector<uint8_t> px(c.bytes, 7);
    auto t = Texture::fromPixels(c.w, c.h, px, "T", c.format);
    EXPECT_EQ(t != nullptr, *c.log == '\0') << c.log;
    if (*c.log) {
      EXPECT_TRUE(Log::contains(c.log, mark)) << c.log;
    }
  }
}

TEST(Texture, SubRectanglesWriteFromTheTopLeftAndMoveTheVersion) {
  Texture t(4, 3);
  uint64_t v = t.version();
  const uint8_t red[] = {255, 0, 0, 255, 255, 0, 0, 255};
  // The arguments are x, y, width and height, so the two red pixels go to (2, 1) and (3, 1). Pixel
  // (1, 1) beside them keeps the transparent black of a new texture.
  ASSERT_TRUE(t.setPixels(2, 1, 2, 1, red));
  EXPECT_GT(t.version(), v);
  EXPECT_EQ(t.getPixel(3, 1), (Color{1, 0, 0, 1}));
  EXPECT_EQ(t.getPixel(1, 1), (Color{0, 0, 0, 0}));
  // Starting at x = 3 with a width of 2 needs 5 columns and the texture has 4. Such a write is
  // refused, not cut to fit.
  EXPECT_FALSE(t.setPixels(3, 1, 2, 1, red));  // runs past the right edge
  EXPECT_EQ(t.getPixel(-1, 0), (Color{0, 0, 0, 0}));
  Texture a(1, 1, TextureFormat::Alpha8);
  const uint8_t half[] = {51};
  a.setPixels(half);
  // An Alpha8 pixel reads as white with the stored byte as its alpha: 51 / 255 = 0.2.
  EXPECT_EQ(a.getPixel(0, 0), (Color{1, 1, 1, 0.2f}));
}

TEST(RenderTexture, TemporariesAreReusedOnceReleased) {
  auto a = RenderTexture::getTemporary(64, 32);
  auto b = RenderTexture::getTemporary(64, 32);
  EXPECT_NE(a, b);
  RenderTexture::releaseTemporary(a);
  // The second texture is still held at this point, so the released one is what comes back for the
  // same size.
  EXPECT_EQ(RenderTexture::getTemporary(64, 32), a);
  EXPECT_NE(RenderTexture::getTemporary(64, 32, true), a);  // depth differs
  EXPECT_TRUE(a->isRenderTexture());
  // A render texture has no pixels on the CPU side to read.
  EXPECT_TRUE(a->pixels().empty());
}

TEST(Material, StartsFromTheShadersDefaultsAndKeepsValuesByName) {
  auto m = Material::create("Standard", "hull");
  EXPECT_EQ(m->color(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(m->mainTexture(), Texture::white());
  // Read after creation, so the later comparison covers the four setters and not the setup.
  uint64_t v = m->version();
  m->setFloat("_SizeX", 0.33f);
  m->setColor("_Overlay", {1, 0.5f, 0, 1});
  m->setVector("_Dir", {1, 2, 3, 4});
  m->setMatrix("_M", glm::translate(mat4(1), vec3(1, 2, 3)));
  EXPECT_GT(m->version(), v);
  EXPECT_FLOAT_EQ(m->getFloat("_SizeX"), 0.33f);
  EXPECT_EQ(m->getColor("_Overlay"), (Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(m->getVector("_Dir"), vec4(1, 2, 3, 4));
  // GLM stores matrices by column, so index 3 is the column that holds the translation.
  EXPECT_EQ(m->getMatrix("_M")[3], vec4(1, 2, 3, 1));
  // Unset names and names of another type read as zero (a matrix as identity).
  EXPECT_EQ(m->getFloat("_Missing"), 0.0f);
  EXPECT_EQ(m->getFloat("_Overlay"), 0.0f);
  EXPECT_EQ(m->getMatrix("_Missing"), mat4(1));
  EXPECT_FALSE(m->hasProperty("_Missing"));
}

TEST(Material, ClonesAreIndependent) {
  auto a = Material::create("Unlit/Color");
  a->setColor({1, 0, 0, 1});
  auto b = a->clone();
  b->setColor({0, 1, 0, 1});
  EXPECT_EQ(a->color(), (Color{1, 0, 0, 1}));
  // The clone points to the same shader object; what becomes independent is the set of property
  // values.
  EXPECT_EQ(b->shader(), a->shader());
}

TEST(Material, AnUnknownShaderIsLoggedAndDrawsInTheErrorColour) {
  uint64_t mark = Log::mark();
  auto m = Material::create("Hidden/NoSuchShader", "ripple");
  EXPECT_EQ(m->shader(), Shader::error());
  EXPECT_TRUE(Log::contains("Material 'ripple': there is no shader named 'Hidden/NoSuchShader'", mark));
  // A material made with a null shader gets the same error shader as one with an unknown name, so
  // shader() still has something to return.
  EXPECT_EQ(std::make_shared<Material>(nullptr)->shader(), Shader::error());
}

TEST(Material, QueueComesFromTheShaderUnlessSet) {
  EXPECT_EQ(Material::create("Standard")->queue(), kQueueGeometry);
  EXPECT_EQ(Material::create("Particles/Alpha")->queue(), kQueueTransparent);
  auto m = Material::create("Standard");
  // A queue set on the material takes the place of the shader's own.
  m->renderQueue = 2450;
  EXPECT_EQ(m->queue(), 2450);
}

TEST(Shader, GlobalsAreSetByNameAndMoveTheirVersion) {
  // Globals set by other tests in the process would otherwise still be here.
  Shader::clearGlobals();
  uint64_t v = Shader::globalsVersion();
  mat4 m = glm::translate(mat4(1), vec3(0, 7, 10));
  Shader::setGlobalMatrix("_projectiveMatrWaves", m);
  Shader::setGlobalMatrix("_projectiveMatrWaves", m * 2.0f);  // the last one set stays
  Shader::setGlobalFloat("_Wave", 3);
  EXPECT_GT(Shader::globalsVersion(), v);
  EXPECT_EQ(Shader::getGlobalMatrix("_projectiveMatrWaves"), m * 2.0f);
  EXPECT_EQ(Shader::getGlobalFloat("_Wave"), 3.0f);
  // An unset global matrix reads as identity, while global gives null for an unset name, so the
  // second call is the way to tell unset from set.
  EXPECT_EQ(Shader::getGlobalMatrix("_projectiveMatrCausticScale"), mat4(1));
  EXPECT_EQ(Shader::global("_Nothing"), nullptr);
  Shader::clearGlobals();
  EXPECT_EQ(Shader::global("_Wave"), nullptr);
}

TEST(Shader, SourcesGetTheirDialectsVersionLine) {
  auto s = Shader::find("Standard");
  ASSERT_TRUE(s);
  // Searching backwards from position 0 can match just at the start, so this is a prefix test.
  // GLSL wants the version line ahead of other statements, and ES fragment shaders have no default
  // precision for floats, which is why that line follows it.
  EXPECT_EQ(s->vertexSource(ShaderDialect::Desktop330).rfind("#version 330 core\n", 0), 0u);
  std::string es = s->fragmentSource(ShaderDialect::ES300);
  EXPECT_EQ(es.rfind("#version 300 es\nprecision highp float;", 0), 0u);
  EXPECT_NE(es.find("vec4 applyFog(vec4 color, float viewDistance)"), std::string::npos);
  EXPECT_EQ(Shader::find("No/Such"), nullptr);
  // Removing a built-in shader has no effect, so the tests that look it up do not depend on the
  // order they run in.
  Shader::remove("Standard");  // built-in shaders stay
  EXPECT_TRUE(Shader::find("Standard"));
}

// Pixels drawn on first use: drawn once, when first read or changed; a drawing of the wrong
// size leaves the texture transparent with a line naming it; pixels set first win.
TEST(Texture, PixelsDrawnOnUseAreDrawnOnceWhenFirstWanted) {
  // One counter is shared by the four textures using this function. It stands at 1 after the
  // first, at 2 after the second, and stays at 2 for the third, whose pixels are replaced before
  // they are read.
  int draws = 0;
  auto red = [&draws] {
    ++draws;
    return std::vector<uint8_t>{255, 0, 0, 255, 255, 0, 0, 255};
  };
  auto t = Texture::drawnOnUse(2, 1, red, "Lazy");
  ASSERT_TRUE(t);
  // The size is known without drawing, so asking for the width leaves the counter at 0.
  EXPECT_EQ(t->width(), 2);
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(t->getPixel(1, 0).r, 1.0f);
  EXPECT_EQ(t->pixels().size(), 8u);
  EXPECT_EQ(draws, 1);

  auto part = Texture::drawnOnUse(2, 1, red, "Part");
  const uint8_t blue[4] = {0, 0, 255, 255};
  // The blue pixel covers just half of the texture, so the drawing has to come first or the other
  // half would be missing.
  EXPECT_TRUE(part->setPixels(1, 0, 1, 1, blue));
  EXPECT_EQ(part->getPixel(0, 0).r, 1.0f) << "the rest is drawn before a part is replaced";
  EXPECT_EQ(part->getPixel(1, 0).b, 1.0f);

  auto replaced = Texture::drawnOnUse(2, 1, red, "Replaced");
  const uint8_t green[8] = {0, 255, 0, 255, 0, 255, 0, 255};
  EXPECT_TRUE(replaced->setPixels(green));
  EXPECT_EQ(replaced->getPixel(0, 0).g, 1.0f);
  EXPECT_EQ(draws, 2) << "pixels given whole make the drawing unneeded";

  uint64_t mark = Log::mark();
  // The function gives 8 bytes, enough for 2 x 1, while 4 x 4 needs 4 * 4 * 4 = 64. The pixel list
  // still gets its full length, so readers need no special case for a failed drawing.
  auto wrong = Texture::drawnOnUse(4, 4, red, "Wrong");
  EXPECT_EQ(wrong->pixels().size(), 64u);
  EXPECT_EQ(wrong->getPixel(0, 0).a, 0.0f);
  EXPECT_TRUE(Log::contains("Texture 'Wrong': drawn with 8 bytes (64 needed); left transparent", mark));
  // A size that is not valid is refused at once with a null pointer, before any drawing is asked
  // for.
  EXPECT_FALSE(Texture::drawnOnUse(0, 4, red, "None"));
}
