/*
 * Tells the engine's reflection how the sample classes are named in scene text and how a shape
 * asset is made from its parameters. The scene fixture runs it before each test, ahead of clearing
 * the assets and templates, so it has to bear being run many times in one process.
 */
#include "tests/engine/scene/sample_types.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/scene/assets.hpp"

namespace sample {

void describeAll() {
  // The values must match the enum, which skips 1, because scene text may give a mood by name or
  // by number.
  orca::describeEnum<Mood>("Mood", {{"Calm", 0}, {"Angry", 2}});
  orca::describeRecord<Line>("Line")
      .field<&Line::who>("who")
      .field<&Line::delay>("delay")
      .field<&Line::speaker>("speaker");
  orca::describe<Probe>("Probe")
      .field<&Probe::flag>("flag")
      .field<&Probe::count>("count")
      .field<&Probe::speed>("speed")
      .field<&Probe::precise>("precise")
      .field<&Probe::label>("label")
      .field<&Probe::v2>("v2")
      .field<&Probe::v3>("v3")
      .field<&Probe::v4>("v4")
      .field<&Probe::rot>("rot")
      .field<&Probe::tint>("tint")
      .field<&Probe::mood>("mood")
      .field<&Probe::numbers>("numbers")
      .field<&Probe::lines>("lines")
      .field<&Probe::main>("main")
      .field<&Probe::target>("target")
      .field<&Probe::peer>("peer")
      .field<&Probe::any>("any")
      .field<&Probe::shape>("shape")
      .op("Ping", &Probe::Ping);
  orca::describe<Other>("Other").field<&Other::value>("value");
  orca::Assets::registerGenerator("shape", [](const orca::AssetSpec& spec) -> std::shared_ptr<orca::Asset> {
    auto s = std::make_shared<Shape>();
    s->size = spec.getFloat("size", 1.0f);
    // A size of 0 or less is reported against the size parameter, and the shape is still returned.
    if (s->size <= 0) spec.error("size must be above 0", "size");
    return s;
  });
}

}  // namespace sample
