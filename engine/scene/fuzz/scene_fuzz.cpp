// A libFuzzer target over the scene loader: any bytes must give a scene or a list of errors,
// never a crash or a sanitizer report; and a scene that loads must load again from its dump.
// Build and run it as the README's Benchmarks and fuzzing section says.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/scene/scene_files.hpp"

namespace {

enum class Mood { Calm = 0, Angry = 2 };

struct Line {
  std::string who;
  float delay = 0.0f;
  orca::Ref<orca::GameObject> speaker;
};

struct Shape : orca::Asset {
  static constexpr const char* kKind = "shape";
  const char* kind() const override { return kKind; }
};

// One field of every kind the loader reads.
struct Probe : orca::Component {
  bool flag = false;
  int count = 0;
  float speed = 0.0f;
  std::string label;
  orca::vec3 v3{0};
  orca::quat rot{1, 0, 0, 0};
  orca::Color tint;
  Mood mood = Mood::Calm;
  std::vector<int> numbers;
  std::vector<Line> lines;
  orca::Ref<orca::GameObject> target;
  orca::Ref<Probe> peer;
  std::shared_ptr<Shape> shape;
};

void setUp() {
  orca::describeEnum<Mood>("Mood", {{"Calm", 0}, {"Angry", 2}});
  orca::describeRecord<Line>("Line").field<&Line::who>("who").field<&Line::delay>("delay").field<&Line::speaker>("speaker");
  orca::describe<Probe>("Probe")
      .field<&Probe::flag>("flag")
      .field<&Probe::count>("count")
      .field<&Probe::speed>("speed")
      .field<&Probe::label>("label")
      .field<&Probe::v3>("v3")
      .field<&Probe::rot>("rot")
      .field<&Probe::tint>("tint")
      .field<&Probe::mood>("mood")
      .field<&Probe::numbers>("numbers")
      .field<&Probe::lines>("lines")
      .field<&Probe::target>("target")
      .field<&Probe::peer>("peer")
      .field<&Probe::shape>("shape");
  orca::Assets::registerGenerator("shape", [](const orca::AssetSpec& s) -> std::shared_ptr<orca::Asset> {
    s.getFloat("size", 1.0f);
    return std::make_shared<Shape>();
  });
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
