// The status of a fighter (the player of the combat and eating levels, enemies, pets): level,
// health, mana, experience and the fight values, the damage and death operations, experience
// with level-up, and the player's compact health display. It reaches the level only by tag and
// message name: an "Enemy" counts one kill ("add") and the "Player" fails the level ("onFail")
// on the object tagged "GameManager".
#pragma once
#include <string>
#include <vector>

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
  // The elements of `elementEffective`: Normal, Fire, Ice, Earth, Lightning.
  static constexpr int kElements = 5;

  int level = 1;
  float health = 100.0f;
  float maxHealth = 100.0f;
  int mana = 100;
  int maxMana = 100;
  int exp = 0;
  int maxExp = 100;
  int atk = 5;
  int def = 5;
  int matk = 5;
  int mdef = 5;
  // Percent of a hit of each element that lands (100 = plain, 200 = weak to it, 0 = immune).
  std::vector<int> elementEffective = std::vector<int>(kElements, 100);
  // Chances in percent that a hit misses or is blocked.
  int evadeChance = 0;
  int guardChance = 0;
  bool guard = false;
  bool invulnerable = false;
  // The name of the scene object where the player appears in a newly loaded scene.
  std::string spawnPointName;
  // The object carrying the fighter's animations.
  Ref<GameObject> mainModel;
  // Copied into the scene where the character died; none logs that it is missing.
  Ref<GameObject> deathBody;
  // Sent to the character's own object when it dies (no receiver required); empty sends none.
  std::string deathMessage;
  // The player's health image, filled with health / 400 every frame (only on the "Player").
  Ref<Image> healthMask;

  void onEnable() override;
  void start() override;
  void update() override;
  void onDisable() override;

  // A hit of `attack` of `element` (0..4), physical or magic: less the matching defence, scaled
  // by the element's effectiveness, at least 1 unless evaded, guarded, invulnerable or dead.
  // Health reaching 0 runs the death. Returns the health taken.
  int OnDamage(int attack, int element, bool magic = false);
  // A plain physical hit (messages, buttons).
  void Damage(int attack) { OnDamage(attack, 0); }
  // Adds experience; each time it reaches the amount needed the level rises once.
  void GainEXP(int gain);
  void LevelUp();
  // The death: counts an enemy's kill, sends `deathMessage`, removes the object, leaves the
  // death body and fails the level for the player. A character dies once.
  void Death();
  bool isDead() const { return dead_; }

  // The fighters enabled in the scene, for the kit's AI to find targets without a search.
  static const std::vector<Status*>& living();

 private:
  void tellGameManager(const char* message);
  Ref<GameObject> gameManager_;
  bool dead_ = false;
};

void describe_Status();

}  // namespace orca
