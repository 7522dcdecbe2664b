// Cost of a frame of a big fight: 200 fighters with their status, AI and attacks (100 puffers
// of the player's side against 100 eels, in two facing squares), the projectiles they keep in
// flight, and the physics that meets them, in the headless game.
#include <benchmark/benchmark.h>

#include "orca_content_dir.hpp"
#include "bench/headless_game.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/scene/templates.hpp"

namespace {

constexpr const char* kShot = R"(
name: Shot
components:
  - {class: Rigidbody, isKinematic: true, useGravity: false}
  - {class: SphereCollider, isTrigger: true, radius: 0.3}
  - {class: BulletStatus, totalDamage: 1}
  - {class: BulletShotC, Speed: 20, duration: 1}
)";

constexpr const char* kAlly = R"(
name: Ally
tag: Ally
components:
  - {class: Rigidbody, isKinematic: true, useGravity: false}
  - {class: SphereCollider, radius: 0.6}
  - {class: Status, health: 1000000000, maxHealth: 1000000000}
  - {class: FriendAI, detectRange: 40, attackRange: 14, speed: 2}
  - {class: AttackTrigger, attackPrefab: {template: Shot}, firstAttackDelay: 1, aimRange: 20}
)";

constexpr const char* kEnemy = R"(
name: Enemy
tag: Enemy
components:
  - {class: Rigidbody, isKinematic: true, useGravity: false}
  - {class: SphereCollider, radius: 0.6}
  - {class: Status, health: 1000000000, maxHealth: 1000000000}
  - class: EnemyAI
    detectRange: 40
    attackMode:
      - {approachDistance: 14, speed: 2, bulletPrefab: {template: Shot}, attackCast: 0.3, comboDelay: 0.2, attackDelay: 0.5}
)";

void BM_FightFrame(benchmark::State& state) {
  auto engine = bench::headlessGame();
  orca::Templates::addText("Shot", kShot);
  orca::Templates::addText("Ally", kAlly);
  orca::Templates::addText("Enemy", kEnemy);
  const int perSide = static_cast<int>(state.range(0)) / 2;
  for (int i = 0; i < perSide; ++i) {
    float x = static_cast<float>(i % 10) * 3.0f, z = static_cast<float>(i / 10) * 3.0f;
    orca::Templates::instantiate("Ally", {x, 0, -z}, orca::math::euler({0, 0, 0}));
    orca::Templates::instantiate("Enemy", {x, 0, 16 + z}, orca::math::euler({0, 180, 0}));
  }
  for (int i = 0; i < 180; ++i) engine->step(1.0f / 60.0f);  // three seconds in: shots in flight
  for (auto _ : state) engine->step(1.0f / 60.0f);
  int shots = 0;
  engine->forEachObject([&](orca::GameObject& o) { shots += o.name == "Shot"; });
  state.counters["fighters"] = static_cast<double>(orca::Status::living().size());
  state.counters["shots in flight"] = shots;
  orca::Templates::clear();
}
BENCHMARK(BM_FightFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
