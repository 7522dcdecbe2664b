/*
 * Exercises the asset registry from the text of an asset file to finished objects. Loading records
 * the entries, and a generator runs later, either when an asset is first asked for or when
 * generateAll goes through them. Errors therefore come in two stages: malformed entries fail in
 * loadText, while bad parameters and missing generators fail in generateAll or make a lookup
 * return null. The registry is reached through static calls, so tests that load the same names
 * repeatedly clear it in between.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "tests/engine/scene/scene_fixture.hpp"

using namespace orca;

namespace {

struct AssetsTest : sample::SceneTest {
  int made = 0;
  AssetsTest() {
    // The lambda captures this to count its runs, so it may only be called while the fixture is
    // alive.
    Assets::registerGenerator("shape", "counted", [this](const AssetSpec& spec) -> std::shared_ptr<Asset> {
      ++made;
      auto s = std::make_shared<sample::Shape>();
      s->size = spec.getFloat("size", 1.0f);
      // The three results from here on are discarded. The reads matter because the parameter cases
      // expect a badly typed offset or colour to be reported by this generator.
      spec.getVec3("offset", vec3(0));
      spec.getColor("colour", Color{});
      spec.getString("label");
      return s;
    });
  }
};

// An asset made with another one, as a material holds its texture.
struct Material : Asset {
  // Must match the kind used in registerGenerator and in the asset file, since
  // Assets::get<Material> is given only a name.
  static constexpr const char* kKind = "material";
  const char* kind() const override { return kKind; }
  std::shared_ptr<sample::Shape> texture;
};

}  // namespace

TEST_F(AssetsTest, AnAssetIsGeneratedOnFirstUseOnlyAndCodeMayAddItsOwn) {
  LoadErrors errors;
  ASSERT_TRUE(Assets::loadText("- {kind: shape, name: A, generator: counted, parameters: {size: 3}}\n", "a.yaml", errors));
  EXPECT_TRUE(Assets::has("shape", "A"));
  // Neither loading nor has() may run the generator.
  EXPECT_EQ(made, 0);
  auto a = Assets::get<sample::Shape>("A");
  ASSERT_TRUE(a);
  EXPECT_FLOAT_EQ(a->size, 3.0f);
  // The generator never sets a name, so the registry has to fill it in from the entry.
  EXPECT_EQ(a->name, "A");
  EXPECT_EQ(Assets::get<sample::Shape>("A"), a);
  EXPECT_EQ(made, 1);
  auto b = std::make_shared<sample::Shape>();
  b->name = "B";
  Assets::add(b);
  EXPECT_EQ(Assets::find("shape", "B"), b);
  EXPECT_EQ(Assets::names("shape"), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Assets::find("shape", "C"), nullptr);
  EXPECT_EQ(Assets::find("mesh", "A"), nullptr);
}

TEST_F(AssetsTest, ParameterProblemsNameTheFileLineAssetAndParameter) {
  // Entries follow "- ", so they start at column 3. That puts the key in {size: big} at column 59
  // and its value at 65: a wrong value is reported at the value, an unknown parameter at its key.
  struct Case {
    const char* entry;
    const char* message;
  } cases[] = {
      {"{kind: shape, name: X, generator: counted, parameters: {size: big}}", "a.yaml:1:65: shape X size: expected a number, found 'big'"},
      {"{kind: shape, name: X, generator: counted, parameters: {offset: [1]}}", "shape X offset: expected [x, y, z]"},
      {"{kind: shape, name: X, generator: counted, parameters: {colour: blue}}", "shape X colour: expected a colour"},
      {"{kind: shape, name: X, generator: counted, parameters: {sise: 2}}", "a.yaml:1:59: shape X sise: unknown parameter"},
      {"{kind: shape, name: X, parameters: {size: -1}}", "shape X size: size must be above 0"},
      {"{kind: shape, name: X, generator: round}", "no generator 'round' for kind 'shape'"},
      {"{kind: sound, name: X}", "no generator makes assets of kind 'sound'"},
  };
  for (auto& c : cases) {
    // Most cases define shape X again, which would clash with the one before. Clearing drops
    // entries but keeps generators, or "counted" would be unknown here.
    Assets::clear();
    LoadErrors errors;
    ASSERT_TRUE(Assets::loadText(std::string("- ") + c.entry + "\n", "a.yaml", errors)) << c.entry;
    EXPECT_FALSE(Assets::generateAll(errors)) << c.entry;
    ASSERT_EQ(errors.size(), 1u) << c.entry;
    EXPECT_NE(errors[0].str().find(c.message), std::string::npos) << errors[0].str();
  }
  // Asked for at run time, a broken asset reads as none and is logged once.
  Assets::clear();
  LoadErrors errors;
  Assets::loadText("- {kind: shape, name: X, parameters: {size: 0}}\n", "a.yaml", errors);
  // The second lookup must return null again without adding another log line.
  EXPECT_EQ(Assets::find("shape", "X"), nullptr);
  EXPECT_EQ(Assets::find("shape", "X"), nullptr);
  int lines = 0;
  for (auto& l : logged()) lines += l.find("size must be above 0") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(AssetsTest, TheFileMustBeAListOfWellFormedEntries) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"kind: shape\n", "an asset file is a list of entries"},
      {"- 3\n", "an asset entry is a map"},
      {"- {name: A}\n", "an asset entry needs a kind"},
      {"- {kind: shape}\n", "an asset entry needs a name"},
      {"- {kind: shape, name: A, colour: red}\n", "colour: unknown key in an asset entry"},
      {"- {kind: shape, name: A, parameters: [1]}\n", "parameters must be a map"},
      {"- {kind: shape, name: A}\n- {kind: shape, name: A}\n", "2:23: shape A: defined twice in this file"},
  };
  for (auto& c : cases) {
    Assets::clear();
    LoadErrors errors;
    EXPECT_FALSE(Assets::loadText(c.text, "a.yaml", errors)) << c.text;
    ASSERT_FALSE(errors.empty()) << c.text;
    EXPECT_NE(errors[0].str().find(c.message), std::string::npos) << errors[0].str();
  }
  LoadErrors errors;
  Assets::clear();
  ASSERT_TRUE(Assets::loadText("- {kind: shape, name: A}\n", "a.yaml", errors));
  // The same list is reused, so the new error is read from the back; it names the file and line of
  // the first definition.
  EXPECT_FALSE(Assets::loadText("- {kind: shape, name: A}\n", "b.yaml", errors));
  EXPECT_NE(errors.back().str().find("already defined in a.yaml:1"), std::string::npos) << errors.back().str();
}

TEST_F(AssetsTest, GeneratingEverythingKeepsAnAssetAnotherGeneratorAlreadyMade) {
  Assets::registerGenerator("material", [](const AssetSpec& spec) -> std::shared_ptr<Asset> {
    auto m = std::make_shared<Material>();
    // Asks for another asset while generateAll is still running, so lookups have to work from
    // inside a generator.
    m->texture = Assets::get<sample::Shape>(spec.getString("texture"));
    return m;
  });
  LoadErrors errors;
  // Materials come before shapes, so the material makes its shape on the way.
  ASSERT_TRUE(Assets::loadText("- {kind: shape, name: Round, generator: counted, parameters: {size: 2}}\n"
                               "- {kind: material, name: Hide, parameters: {texture: Round}}\n",
                               "a.yaml", errors));
  ASSERT_TRUE(Assets::generateAll(errors)) << errors[0].str();
  auto m = Assets::get<Material>("Hide");
  ASSERT_TRUE(m && m->texture);
  EXPECT_EQ(m->texture, Assets::get<sample::Shape>("Round"));
  // Round is reached twice, through Hide and through its own entry, yet is generated once.
  EXPECT_EQ(made, 1);
}
