/*
 * Checks content files without playing them and turns the result into an exit code. runCheck picks
 * the paths and prints what checkContent collects in one CheckResult. For each path, the content
 * root above it is found and its templates and assets are registered before the files are checked
 * against them. Those registries are shared by the whole process, so they are emptied before,
 * between and after roots.
 */
#include "app/check.hpp"

#include <cstdio>
#include <filesystem>

#include "app/engine_setup.hpp"
#include "engine/core/engine.hpp"
#include "engine/scene/file_util.hpp"
#include "engine/scene/scene_files.hpp"
#include "game/register_game.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// One of the three subfolders is enough. The error_code overloads make a path that cannot be
// examined count as false instead of throwing.
bool isContentRoot(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p / "scenes", ec) || fs::is_directory(p / "templates", ec) || fs::is_directory(p / "assets", ec);
}

orca::ContentKind kindOfFolder(const fs::path& dir) {
  std::string n = dir.filename().string();
  if (n == "templates") return orca::ContentKind::Template;
  if (n == "assets") return orca::ContentKind::Assets;
  return orca::ContentKind::Scene;
}

// The content folder whose templates and assets a path's scenes use.
fs::path contentRootOf(const fs::path& path, const std::string& fallback) {
  // Climbs from the path itself: for content/scenes it tries that folder, then content, which has
  // scenes/ and is returned relative to the working directory.
  for (fs::path p = fs::absolute(path); !p.empty(); p = p.parent_path()) {
    if (isContentRoot(p)) return fs::proximate(p);
    // The filesystem root is its own parent, so without this test the climb would never end.
    if (p == p.parent_path()) break;
  }
  return fallback;
}

void useContent(const fs::path& root, fs::path& current, CheckResult& out) {
  // Neighbouring paths under one root share a single load; changing root drops the old definitions
  // first, so they cannot satisfy the new root's scenes.
  if (root == current) return;
  current = root;
  orca::Templates::forgetFiles();
  orca::Assets::forgetFiles();
  orca::Templates::addFolder((root / "templates").string());
  orca::Assets::loadFolder((root / "assets").string(), out.errors);
}

void checkFolder(const fs::path& dir, orca::ContentKind kind, CheckResult& out) {
  for (const std::string& f : orca::yamlFiles(dir.string())) {
    ++out.files;
    // A template that is not registered under its file's stem falls through to checkFile.
    if (kind == orca::ContentKind::Template && orca::Templates::has(orca::stemOf(f)))
      orca::Templates::check(orca::stemOf(f), out.errors);  // the registered one, so copies agree
    else if (kind != orca::ContentKind::Assets)
      orca::checkFile(f, kind, out.errors);
  }
  // Asset files are only counted in the loop: useContent has already loaded them, and generating
  // them all here brings out the remaining errors.
  if (kind == orca::ContentKind::Assets) orca::Assets::generateAll(out.errors);
}

}  // namespace

CheckResult checkContent(const std::vector<std::string>& paths, const std::string& contentDir) {
  CheckResult out;
  orca::Assets::forgetFiles();
  orca::Templates::forgetFiles();
  orca::Engine engine;
  Options o;
  o.command = "check";
  o.headless = true;
  o.contentDir = contentDir;
  o.dataDir = ":memory:";
  setupEngine(engine, o);
  game::registerGame();
  orca::Assets::forgetFiles();  // the checker loads each content folder's definitions itself
  orca::Templates::forgetFiles();
  fs::path current;
  for (const std::string& p : paths) {
    std::error_code ec;
    fs::path path(p);
    if (fs::is_directory(path, ec)) {
      useContent(contentRootOf(path, contentDir), current, out);
      if (isContentRoot(path)) {
        checkFolder(path / "assets", orca::ContentKind::Assets, out);
        checkFolder(path / "templates", orca::ContentKind::Template, out);
        checkFolder(path / "scenes", orca::ContentKind::Scene, out);
      } else {
        checkFolder(path, kindOfFolder(path), out);
      }
    } else if (fs::is_regular_file(path, ec)) {
      const fs::path folder = fs::absolute(path, ec).parent_path();  // a bare name is in "."
      useContent(contentRootOf(folder, contentDir), current, out);
      ++out.files;
      orca::ContentKind kind = kindOfFolder(folder);
      orca::checkFile(p, kind, out.errors);
    } else {
      out.missing.push_back(p);
    }
  }
  orca::Templates::forgetFiles();
  orca::Assets::forgetFiles();
  return out;
}

int runCheck(const Options& options) {
  std::vector<std::string> paths = options.args;
  if (paths.empty()) paths.push_back(options.contentDir);
  CheckResult r = checkContent(paths, options.contentDir);
  for (auto& m : r.missing) std::fprintf(stderr, "orca check: %s: no such file or folder\n", m.c_str());
  for (auto& e : r.errors) std::printf("%s\n", e.str().c_str());
  std::printf("orca check: %d file%s, %zu error%s\n", r.files, r.files == 1 ? "" : "s", r.errors.size(),
              r.errors.size() == 1 ? "" : "s");
  std::fflush(stdout);
  // A missing path outranks content errors: with both, the result is 2.
  if (!r.missing.empty()) return 2;
  return r.errors.empty() ? 0 : 1;
}

}  // namespace app
