// Cost of one physics step in an eating level: many static trigger spheres (fish) and one
// body swimming among them, with the trigger callbacks it causes.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"

using namespace orca;

namespace {

struct Eater : Component {
  int met = 0;
  void onTriggerEnter(Collider&) override { ++met; }
  void onTriggerStay(Collider&) override {}
  void onTriggerExit(Collider&) override {}
};

// Fish 3 m apart on a square layer of the sea, 2 m deep; the swimmer crosses it on its middle
// row, so it meets fish all the way, and the sea grows with the count.
void BM_StepAmongFish(benchmark::State& state) {
  Engine engine;
  PhysicsWorld& world = PhysicsWorld::ensure(engine);
  const int n = static_cast<int>(state.range(0));
  const int side = static_cast<int>(std::ceil(std::sqrt(n / 2.0)));
  const float spacing = 3.0f;
  for (int i = 0; i < n; ++i) {
    GameObject* fish = engine.createObject("fish");
    fish->transform().setPosition({(i % side) * spacing, (i / (side * side)) * 2.0f, ((i / side) % side) * spacing});
    auto* s = fish->addComponent<SphereCollider>();
    s->radius = 0.5f;
    s->isTrigger = true;
  }
  GameObject* orca = engine.createObject("orca");
  const vec3 start{-2.0f, 0.0f, (side / 2) * spacing};
  orca->transform().setPosition(start);
  orca->addComponent<SphereCollider>()->radius = 1.0f;
  auto* body = orca->addComponent<Rigidbody>();
  body->useGravity = false;
  auto* eater = orca->addComponent<Eater>();
  world.physicsStep(0.02f);
  const float far = side * spacing + 2.0f;
  for (auto _ : state) {
    body->setVelocity({8, 0, 0});
    world.physicsStep(0.02f);
    if (orca->transform().position().x > far) orca->transform().setPosition(start);
  }
  benchmark::DoNotOptimize(eater->met);
  state.counters["fish met"] = static_cast<double>(eater->met);
  state.SetComplexityN(n);
}
BENCHMARK(BM_StepAmongFish)->Arg(1000)->Arg(5000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

}  // namespace
