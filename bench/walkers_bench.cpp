// The school yard's walkers: 100 children on a 40 x 40 yard with five crates, each an agent
// with its animator and a patrol of its own four points (half in order, half at random) or a
// walk to a goal, stepped a frame at a time with the engine's whole frame loop. The goal is
// under 0.5 ms a frame (Release).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/anim_system.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/nav/nav_system.hpp"
#include "engine/nav/navmesh_agent.hpp"
#include "engine/nav/navmesh_builder.hpp"
#include "game/creatures/NM_MoveToDes.hpp"
#include "game/creatures/NM_Patrol.hpp"

using namespace orca;

namespace {

std::shared_ptr<AnimatorController> walkerController() {
  auto c = std::make_shared<AnimatorController>();
  c->name = "Walker";
  c->parameters.push_back({"x", AnimatorParameterType::Float});
  c->parameters.push_back({"y", AnimatorParameterType::Float});
  AnimatorLayer base;
  base.name = "Base";
  AnimatorState walk;
  walk.name = "Walk";
  base.states.push_back(walk);
  c->layers.push_back(base);
  return c;
}

vec3 somewhere() { return {Random::range(-18.0f, 18.0f), 0.0f, Random::range(-18.0f, 18.0f)}; }

void BM_HundredWalkers(benchmark::State& state) {
  Random::seed(11);
  Engine engine;
  engine.addSystem(std::make_unique<NavSystem>());
  engine.addSystem(std::make_unique<AnimSystem>());
  std::vector<NavSourceId> ids{NavMeshBuilder::addBox(mat4(1.0f), {0, -0.1f, 0}, {40, 0.2f, 40})};
  for (int i = -2; i <= 2; ++i)
    ids.push_back(NavMeshBuilder::addBox(mat4(1.0f), {i * 7.0f, 1, 0}, {3, 2, 3}, NavArea::Obstacle));
  auto controller = walkerController();
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* o = engine.createObject("Child");
    o->transform().setPosition(somewhere());
    auto* agent = o->addComponent<NavMeshAgent>();
    agent->speed = 1.8f;
    agent->radius = 0.35f;
    o->addComponent<Animator>()->controller = controller;
    std::vector<Ref<GameObject>> points;
    for (int k = 0; k < 4; ++k) {
      GameObject* p = engine.createObject("Point");
      p->transform().setPosition(somewhere());
      points.push_back(p);
    }
    if (i % 10 == 9) {
      o->addComponent<game::NM_MoveToDes>()->goal = points[0];
    } else {
      auto* patrol = o->addComponent<game::NM_Patrol>();
      patrol->points = points;
      patrol->isRandom = i % 2 == 0;
      patrol->MoveToStart = true;
    }
  }
  for (int i = 0; i < 600; ++i) engine.step(1.0f / 60);  // ten seconds: everyone under way
  for (auto _ : state) engine.step(1.0f / 60);
  state.counters["walkers"] = static_cast<double>(state.range(0));
  for (NavSourceId id : ids) NavMeshBuilder::remove(id);
}
BENCHMARK(BM_HundredWalkers)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
