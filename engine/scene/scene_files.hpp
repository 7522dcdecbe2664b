// Scene files: content/scenes/<name>.yaml, one scene each, named after its file.
//
//   objects:
//     - name: Canvas
//       tag: Untagged
//       layer: 5
//       active: true
//       transform: {position: [0, 0, 0], rotation: [0, 90, 0], scale: [1, 1, 1]}
//       components:
//         - class: Text
//           enabled: true
//           text: "Level 1"
//           target: Canvas/HUD/TimeText        # a reference by path
//       children: [...]
//     - template: Fish                         # a copy of a template, with overrides
//       name: Fish (2)
//       transform: {position: [3, 0, 1]}
//       overrides:
//         - {object: Fish/Tail, class: Wiggle, speed: 2}
//
// Loading validates every class, field, value, path, template and asset; a file with errors
// does not load, and each error names file, line, column, object path, class and field.
// docs/scene-format.md is the full description.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/load_error.hpp"
#include "engine/scene/templates.hpp"

namespace orca {

// Registers content: every scenes/*.yaml as an engine scene, templates/*.yaml as templates
// and the definitions in assets/*.yaml. Problems with asset files are logged.
void registerContent(Engine& engine, const std::string& contentDir);
// Registers every *.yaml in `dir` as a scene of the engine.
void registerSceneFolder(Engine& engine, const std::string& dir);

// A load job that builds the scene in `path` a piece per frame (so an asynchronous load shows
// progress). On errors it logs each one and the scene does not load.
std::unique_ptr<SceneLoadJob> sceneFileJob(std::string path);

// Loads a whole scene file (or text) into `scene` at once. On errors returns false with them;
// what was built is left in `scene` for the caller to drop.
bool loadSceneFile(const std::string& path, Scene& scene, LoadErrors& errors);
bool loadSceneText(std::string_view text, const std::string& fileName, Scene& scene,
                   LoadErrors& errors);

// What a content file is: a scene, a template or an asset definition file.
enum class ContentKind { Scene, Template, Assets };
// Validates one file of that kind without keeping anything; errors are appended.
bool checkFile(const std::string& path, ContentKind kind, LoadErrors& errors);
bool checkText(std::string_view text, const std::string& fileName, ContentKind kind,
               LoadErrors& errors);

// The scene (or one object tree) written in the same format; loading it again gives the
// same objects, components and field values. Template copies are written out in full.
std::string dumpScene(const Scene& scene);
std::string dumpObject(const GameObject& object);

}  // namespace orca
