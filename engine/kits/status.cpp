/*
 * Shows the player's health each frame and carries out a character's death once, reporting it to
 * the manager object that start looked up. Start must therefore run before Death on an enemy or
 * the player.
 */
#include "engine/kits/status.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

void Status::start() { gameManager_ = engine().findWithTag("GameManager"); }

void Status::update() {
  if (!gameObject().compareTag("Player")) return;
  // Health 100 fills a quarter of the image.
  if (Image* mask = healthMask.get()) mask->setFillAmount(health / kDisplayHealth);
}

void Status::Death() {
  if (dead_) return;
  // Set before any message goes out, so that a receiver calling Death again does nothing.
  dead_ = true;
  GameObject& self = gameObject();
  if (self.compareTag("Enemy")) tellGameManager(kKillMessage);
  if (!deathMessage.empty()) self.sendMessage(deathMessage);
  // The transform and tag are still read below, so this relies on the object staying usable until
  // Death returns.
  engine().destroy(&self);
  if (GameObject* body = deathBody.get())
    engine().instantiate(*body, self.transform().position(), self.transform().rotation());
  else
    log("This Object didn't assign the Death Body");
  if (self.compareTag("Player")) tellGameManager(kFailMessage);
}

// The manager found when this status started; used without a check, as a level must have one.
void Status::tellGameManager(const char* message) { gameManager_->sendMessage(message); }

void describe_Status() {
  describe<Status>("Status")
      .field<&Status::health>("health")
      .field<&Status::deathBody>("deathBody")
      .field<&Status::deathMessage>("deathMessage")
      .field<&Status::healthMask>("healthMask")
      .op("Death", &Status::Death);
}

}  // namespace orca
