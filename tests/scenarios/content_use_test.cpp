// Every component class the game and the engine's kits describe is placed in at least one shipped
// scene or template: a class no content names is a feature no player can reach.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "app/engine_setup.hpp"
#include "engine/reflect/type.hpp"
#include "engine/scene/file_util.hpp"
#include "game/register_game.hpp"
#include "orca_content_dir.hpp"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names given to `describe<T>("Name")` in the sources under `dir`, each with its file.
std::map<std::string, std::string> describedIn(const fs::path& dir) {
  static const std::regex described(R"re(describe<[^>]*>\(\s*"([A-Za-z_][A-Za-z0-9_]*)")re");
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string text = readFile(entry.path());
    for (std::sregex_iterator m(text.begin(), text.end(), described), end; m != end; ++m)
      out.emplace((*m)[1].str(), entry.path().lexically_relative(dir.parent_path()).string());
  }
  return out;
}

// Every class a scene or template file names (`class: Name`, in block or flow style).
std::set<std::string> namedInContent(const fs::path& content) {
  static const std::regex named(R"re(class:\s*["']?([A-Za-z_][A-Za-z0-9_]*))re");
  std::set<std::string> out;
  for (const char* folder : {"scenes", "templates"})
    for (const std::string& file : orca::yamlFiles((content / folder).string())) {
      const std::string text = readFile(file);
      for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m) out.insert((*m)[1].str());
    }
  return out;
}

}  // namespace

TEST(ContentUse, EveryRegisteredGameAndKitClassIsPlacedInContent) {
  orca::Engine engine;
  app::Options options;
  options.headless = true;
  options.dataDir = ":memory:";
  options.contentDir = ORCA_CONTENT_DIR;
  app::setupEngine(engine, options);
  game::registerGame();
  const orca::TypeRegistry& registry = orca::TypeRegistry::get();

  const fs::path content = fs::path(ORCA_CONTENT_DIR);
  const fs::path root = content.parent_path();
  std::map<std::string, std::string> classes = describedIn(root / "game");
  classes.merge(describedIn(root / "engine" / "kits"));
  const std::set<std::string> named = namedInContent(content);

  std::string unused;
  int components = 0;
  for (const auto& [name, file] : classes) {
    if (!registry.find(name)) continue;  // an enumeration or a record, not a component
    ++components;
    if (named.count(name)) continue;
    unused += "\n  " + name + " (" + file + ")";
  }
  EXPECT_GT(components, 0) << "no registered component found in the sources under " << root;
  EXPECT_TRUE(unused.empty()) << "registered but used by no file of content/scenes or content/templates:" << unused;
}
