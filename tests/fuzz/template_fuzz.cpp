// A libFuzzer target over template files: any text as a template gives a prototype or a list
// of errors, never a crash, and a prototype copies into a scene.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/templates.hpp"
#include "tests/engine/scene/sample_types.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static orca::Engine* engine = [] {
    sample::describeAll();
    orca::LoadErrors errors;
    orca::Assets::loadText("- {kind: shape, name: Ring, parameters: {size: 2}}\n", "shapes.yaml", errors);
    return new orca::Engine;  // lives for the run
  }();
  orca::Templates::clear();
  orca::Templates::addText("Fish", "name: Fish\ncomponents: [{class: Probe, target: Fish/Tail}]\nchildren: [{name: Tail}]\n");
  orca::Templates::addText("Fuzz", std::string(reinterpret_cast<const char*>(data), size), "fuzz.yaml");
  orca::LoadErrors errors;
  const bool ok = orca::Templates::check("Fuzz", errors);
  if (!ok && errors.empty()) std::abort();  // a refused template must say why
  if (ok) {
    if (orca::GameObject* copy = orca::Templates::instantiate("Fuzz")) engine->destroy(copy);
    engine->step(1.0f / 60.0f);
  }
  orca::Log::clear();
  return 0;
}
