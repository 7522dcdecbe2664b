// A libFuzzer target over the scene loader: any bytes must give a scene or a list of errors,
// never a crash or a sanitizer report; and a scene that loads must load again from its dump.
// Build and run it as the README's Benchmarks and fuzzing section says.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/scene/assets.hpp"
#include "engine/scene/scene_files.hpp"
#include "tests/engine/scene/sample_types.hpp"

namespace {

// The loader tests' sample classes (a field of every kind), an asset and two templates.
void setUp() {
  sample::describeAll();
  orca::LoadErrors errors;
  orca::Assets::loadText("- {kind: shape, name: Ring, parameters: {size: 2}}\n", "shapes.yaml", errors);
  orca::Templates::addText("Fish", "name: Fish\ncomponents: [{class: Probe, target: Fish/Tail}]\nchildren: [{name: Tail}]\n");
  orca::Templates::addText("Loop", "name: Loop\nchildren: [{template: Loop}]\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (setUp(), true);
  (void)ready;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  orca::Scene scene("fuzz");
  orca::LoadErrors errors;
  if (!orca::loadSceneText(text, "fuzz.yaml", scene, errors)) {
    if (errors.empty()) std::abort();  // a refused file must say why
    return 0;
  }
  std::string dump = orca::dumpScene(scene);
  orca::Scene again("again");
  orca::LoadErrors second;
  if (!orca::loadSceneText(dump, "dump.yaml", again, second) || orca::dumpScene(again) != dump) std::abort();
  return 0;
}
