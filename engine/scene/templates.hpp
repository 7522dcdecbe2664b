// Template objects: content/templates/<name>.yaml, each one object tree that code copies
// into the running scene. A template is built once, on first use, into a prototype kept
// off-scene (it never wakes); copies wake and enable as they are made.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/load_error.hpp"

namespace orca {

class Templates {
 public:
  // Makes every *.yaml in `dir` a template named after its file.
  static void addFolder(const std::string& dir);
  static void addFile(const std::string& name, const std::string& path);
  // A template from text (tests and tools); `fileName` names it in errors.
  static void addText(const std::string& name, std::string text, std::string fileName = {});
  static bool has(std::string_view name);
  static std::vector<std::string> names();

  // The prototype; null when there is no such template or it has errors (logged once).
  static GameObject* get(std::string_view name);
  // Builds the prototype if needed and returns its problems (the checker).
  static bool check(std::string_view name, LoadErrors& errors);
  // A copy in the active scene (under `parent`), awake and enabled if the template is active.
  static GameObject* instantiate(std::string_view name, Transform* parent = nullptr);
  static GameObject* instantiate(std::string_view name, vec3 position, quat rotation,
                                 Transform* parent = nullptr);
  // The template a prototype object belongs to ("" when it is not part of one).
  static std::string nameOf(const GameObject* o);

  // Drops every template and prototype.
  static void clear();
  // Drops the templates read from files, keeping those given as text (built into code).
  static void forgetFiles();
};

}  // namespace orca
