// Navigation costs: a crowd of agents stepping on one mesh, and building that mesh (from
// scratch, and again from the cache as a scene reload does).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/disk_cache.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/nav/nav_system.hpp"
#include "engine/nav/navmesh_agent.hpp"
#include "engine/nav/navmesh_builder.hpp"

using namespace orca;

namespace {

// A 40 × 40 floor with a row of crates across it.
std::vector<NavSourceId> level() {
  std::vector<NavSourceId> ids{NavMeshBuilder::addBox(mat4(1.0f), {0, -0.1f, 0}, {40, 0.2f, 40})};
  for (int i = -2; i <= 2; ++i)
    ids.push_back(NavMeshBuilder::addBox(mat4(1.0f), {i * 7.0f, 1, 0}, {3, 2, 3}, NavArea::Obstacle));
  return ids;
}

void clear(const std::vector<NavSourceId>& ids) {
  for (NavSourceId id : ids) NavMeshBuilder::remove(id);
}

vec3 somewhere() { return {Random::range(-18.0f, 18.0f), 0.0f, Random::range(-18.0f, 18.0f)}; }

void BM_CrowdStep(benchmark::State& state) {
  Random::seed(7);
  Engine engine;
  engine.addSystem(std::make_unique<NavSystem>());
  auto ids = level();
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* o = engine.createObject("agent");
    o->transform().setPosition(somewhere());
    agents.push_back(o->addComponent<NavMeshAgent>());
  }
  engine.step(1.0f / 60);
  for (NavMeshAgent* a : agents) a->setDestination(somewhere());
  for (int i = 0; i < 120; ++i) engine.step(1.0f / 60);  // everyone under way
  for (auto _ : state) {
    for (NavMeshAgent* a : agents)
      if (!a->pathPending() && a->remainingDistance() < 0.5f) a->setDestination(somewhere());
    engine.step(1.0f / 60);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  clear(ids);
}
BENCHMARK(BM_CrowdStep)->Arg(100)->Arg(25)->Unit(benchmark::kMicrosecond);

void BM_MeshBuildFromScratch(benchmark::State& state) {
  auto ids = level();
  for (auto _ : state) {
    NavMeshBuilder::clearCache();
    benchmark::DoNotOptimize(NavMeshBuilder::build());
  }
  clear(ids);
}
BENCHMARK(BM_MeshBuildFromScratch)->Unit(benchmark::kMillisecond);

// A floor the size of the gameplay scene's (220 m across) with rocks on it: built with Recast,
// and read back from the cache folder as every later run of the game does.
std::vector<NavSourceId> largeFloor() {
  std::vector<NavSourceId> ids{NavMeshBuilder::addBox(mat4(1.0f), {0, -0.1f, 0}, {220, 0.2f, 220})};
  for (int i = 0; i < 40; ++i)
    ids.push_back(NavMeshBuilder::addBox(mat4(1.0f), {(i % 8) * 25.0f - 90, 1, (i / 8) * 35.0f - 80}, {4, 2, 5},
                                         NavArea::Obstacle));
  return ids;
}

void BM_LargeFloorBuild(benchmark::State& state) {
  NavMeshBuilder::fitAgents(std::nullopt);  // no agents: all of the floor
  auto ids = largeFloor();
  for (auto _ : state) {
    NavMeshBuilder::clearCache();
    benchmark::DoNotOptimize(NavMeshBuilder::build());
  }
  clear(ids);
}
BENCHMARK(BM_LargeFloorBuild)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same floor for one small agent at its centre (a crab of radius 0.4 and height 0.5): the
// mesh is fitted to its size and covers the ground within its reach, as the navigation
// system asks (25 m round it, rounded out to 16 m squares).
void BM_LargeFloorBuildForOneSmallAgent(benchmark::State& state) {
  NavMeshBuilder::fitAgents(NavAgentSize{0.4f, 0.5f, 0.5f, vec2(-32.0f), vec2(32.0f)});
  auto ids = largeFloor();
  for (auto _ : state) {
    NavMeshBuilder::clearCache();
    benchmark::DoNotOptimize(NavMeshBuilder::build());
  }
  clear(ids);
  NavMeshBuilder::fitAgents(std::nullopt);
}
BENCHMARK(BM_LargeFloorBuildForOneSmallAgent)->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_LargeFloorFromCacheFolder(benchmark::State& state) {
  NavMeshBuilder::fitAgents(std::nullopt);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "orca_nav_bench_cache";
  DiskCache::setDirectory(dir);
  auto ids = largeFloor();
  NavMeshBuilder::clearCache();
  NavMeshBuilder::build();  // made once and kept
  for (auto _ : state) {
    NavMeshBuilder::clearCache();  // as a new run finds it
    benchmark::DoNotOptimize(NavMeshBuilder::build());
  }
  clear(ids);
  DiskCache::setDirectory({});
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LargeFloorFromCacheFolder)->Unit(benchmark::kMillisecond);

void BM_MeshBuildCached(benchmark::State& state) {
  auto ids = level();
  NavMeshBuilder::build();
  for (auto _ : state) benchmark::DoNotOptimize(NavMeshBuilder::build());
  clear(ids);
}
BENCHMARK(BM_MeshBuildCached)->Unit(benchmark::kMicrosecond);

}  // namespace
