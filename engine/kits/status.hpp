// The health and death of a character (the player of the combat and eating levels, enemies):
// its current health, its death, and the player's compact health display. The death reaches
// the level only by tag and message name: an "Enemy" counts one kill ("add") and the "Player"
// fails the level ("onFail") on the object tagged "GameManager".
#pragma once
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"

namespace orca {

class Status : public Component {
 public:
  // What the death operation sends to the object tagged "GameManager".
  static constexpr const char* kKillMessage = "add";
  static constexpr const char* kFailMessage = "onFail";
  // The player's health display is full from this much health up.
  static constexpr float kDisplayHealth = 400.0f;

  float health = 100.0f;
  // Copied into the scene where the character died; none logs that it is missing.
  Ref<GameObject> deathBody;
  // Sent to the character's own object when it dies (no receiver required); empty sends none.
  std::string deathMessage;
  // The player's health image, filled with health / 400 every frame (only on the "Player").
  Ref<Image> healthMask;

  void start() override;
  void update() override;

  // The death: counts an enemy's kill, sends `deathMessage`, removes the object, leaves the
  // death body and fails the level for the player. A character dies once.
  void Death();
  bool isDead() const { return dead_; }

 private:
  void tellGameManager(const char* message);
  Ref<GameObject> gameManager_;
  bool dead_ = false;
};

void describe_Status();

}  // namespace orca
