/*
 * Swaps an intact object for loose pieces. Touch and the "Break" op lead to the same method, where
 * `broken_` ensures that one object adds to `gm` once and schedules its removal once.
 */
#include "game/level/outcome/destruction.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/GameManager.hpp"

namespace game {

namespace {

// The vertical part is never negative, so pushes send chunks sideways or up, not into the ground.
orca::vec3 randomVector(float size) {
  return {orca::Random::range(-size, size), orca::Random::range(0.0f, size), orca::Random::range(-size, size)};
}

}  // namespace

void destruction::onTriggerEnter(orca::Collider& other) {
  if (other.gameObject().compareTag("Player")) Break();
}

// Breaks once: the chunks stay behind only for the object's last seconds.
void destruction::Break() {
  if (broken_) return;
  broken_ = true;
  gm->add();
  if (whole) whole->setActive(false);
  // Activated before the loop, so the bodies are live when the pushes arrive.
  Chunks->setActive(true);
  for (orca::Transform* t : Chunks->transform().children())
    if (auto* body = t->gameObject().getComponent<orca::Rigidbody>()) {
      // VelocityChange ignores mass, so heavy and light chunks get the same range of speeds.
      body->addForce(randomVector(kPush), orca::ForceMode::VelocityChange);
      body->addTorque(randomVector(kSpin), orca::ForceMode::VelocityChange);
    }
  if (sound) sound->play();
  orca::engine().destroy(&gameObject(), time);
}

void describe_destruction() {
  orca::describe<destruction>("destruction")
      .field<&destruction::gm>("gm")
      .field<&destruction::whole>("whole")
      .field<&destruction::Chunks>("Chunks")
      .field<&destruction::sound>("sound")
      .field<&destruction::time>("time")
      .op("Break", &destruction::Break);
}

}  // namespace game
