/*
 * Runs a spawn cycle around one static flag. update spawns while the flag is false, spawn sets it,
 * and a trigger hit destroys the bubble and starts the timed sequence that clears it again.
 * Because the flag is static, a bubble from one spawner holds back the others too.
 */
#include "game/economy/bubblescript.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

bool bubblescript::bubble_bool = false;

// The flag outlives the component, so a true left by an earlier scene would keep update from ever
// spawning.
void bubblescript::start() { bubble_bool = false; }

void bubblescript::update() {
  if (!bubble_bool) spawn();
}

void bubblescript::onTriggerEnter2D(orca::Collider2D& other) {
  orca::GameObject& bubble = other.gameObject();
  if (!bubble.compareTag("bubble") && !bubble.compareTag("coin")) return;
  orca::engine().destroy(&bubble);
  // The wait runs on this component, not on the destroyed bubble.
  startSequence(bubblebool());
}

orca::Co bubblescript::bubblebool() {
  co_await orca::waitSeconds(3);
  bubble_bool = false;
}

// One bubble: a random template at a random scale, placed under the background at a random
// horizontal offset below and in front of its centre.
void bubblescript::spawn() {
  orca::log(" instantiate");
  a = orca::Random::range(0, static_cast<int>(prefab_bubble.size()));
  bubl = orca::Random::range(0.5f, 1.2f);
  // Checked before the list is indexed; throwing here leaves bubble_bool false, since it is set
  // last.
  if (prefab_bubble.empty()) throw orca::MissingReference(&prefab_bubble);
  inst = orca::engine().instantiate(*prefab_bubble[static_cast<size_t>(a)], orca::vec3(0), orca::quat(1, 0, 0, 0));
  orca::Transform& t = inst->transform();
  t.setParent(&back_ground->transform(), true);
  t.setLocalScale(orca::vec3(bubl));
  random_range = orca::Random::range(-380, 380);
  t.setLocalPosition(t.localPosition() + orca::vec3(static_cast<float>(random_range), -262, 4500));
  bubble_bool = true;
}

void describe_bubblescript() {
  using B = bubblescript;
  orca::describe<B>("bubblescript")
      .field<&B::prefab_bubble>("prefab_bubble")
      .field<&B::back_ground>("back_ground")
      .field<&B::inst>("inst")
      .field<&B::a>("a")
      .field<&B::bubl>("bubl")
      .field<&B::random_range>("random_range")
      .op("bubblebool", &B::bubblebool);
}

}  // namespace game
