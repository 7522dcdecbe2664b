// Cost of one frame of a busy harbour: 20 raycast cars driving in circles on a floor and two
// cloth flags blowing, stepped as the game steps them (one physics step and the frame's cloth
// steps per 0.02 s frame).
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/input/virtual_input.hpp"
#include "engine/kits/car/CarController.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/cloth_sheet.hpp"

using namespace orca;

namespace {

void addCar(Engine& engine, vec3 at) {
  GameObject* car = engine.createObject("car");
  car->transform().setPosition(at);
  car->addComponent<BoxCollider>()->size = {1.8f, 0.6f, 4.0f};
  car->addComponent<Rigidbody>()->mass = 900;
  auto* drive = car->addComponent<CarController>();
  const vec3 wheels[] = {{-0.85f, -0.4f, 1.3f}, {0.85f, -0.4f, 1.3f}, {-0.85f, -0.4f, -1.3f}, {0.85f, -0.4f, -1.3f}};
  for (vec3 w : wheels) {
    GameObject* o = engine.createObject("wheel", &car->transform());
    o->transform().setLocalPosition(w);
    drive->wheels.push_back(o);
  }
  drive->driven = true;
}

void BM_TwentyCarsAndTwoFlags(benchmark::State& state) {
  Engine engine;
  PhysicsWorld::ensure(engine);
  VirtualInput::clear();
  GameObject* floor = engine.createObject("floor");
  floor->transform().setPosition({0, -0.5f, 0});
  floor->addComponent<BoxCollider>()->size = {600, 1, 600};
  for (int i = 0; i < 20; ++i) addCar(engine, {(i % 5) * 30.0f, 1.0f, (i / 5) * 30.0f});
  for (int i = 0; i < 2; ++i) {
    GameObject* flag = engine.createObject("flag");
    flag->transform().setPosition({-10.0f * i, 6, 0});
    flag->addComponent<ClothSheet>();
  }
  VirtualInput::pressKey(KeyCode::W);
  VirtualInput::pressKey(KeyCode::D);
  for (int i = 0; i < 100; ++i) engine.step(0.02f);  // settled and under way
  for (auto _ : state) engine.step(0.02f);
  float speed = 0;
  for (CarController* c : engine.findObjectsOfType<CarController>()) speed += c->speed / 20.0f;
  state.counters["mean speed m/s"] = speed;  // the cars are really driving
  VirtualInput::clear();
}
BENCHMARK(BM_TwentyCarsAndTwoFlags)->Unit(benchmark::kMicrosecond);

}  // namespace
