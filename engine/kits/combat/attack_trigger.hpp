// A fighter's attacks: the normal attack and the skills launch their projectile templates from
// the attack and skill points for the fighter's side and strength (skills cost mana); the
// player's are read from the input. It also records the fighter's pet.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace orca {

class AttackTrigger : public Component {
 public:
  Ref<GameObject> attackPoint;
  Ref<GameObject> skillPoint;
  Ref<GameObject> attackPrefab;
  // Seconds before the next normal attack can leave.
  float firstAttackDelay = 1.0f;
  std::vector<Ref<GameObject>> skillPrefab;
  std::vector<int> skillManaCost;
  float skillDelay = 1.0f;
  // A clip of the fighter's legacy animation (on its status's main model, else on its own
  // object) played from its start on each normal attack; empty plays none.
  std::string attackAnimation;
  // Within this reach shots leave towards the nearest fighter of the other side (0: straight ahead).
  float aimRange = 0.0f;
  // The pet this fighter summoned (a summoning skill records it).
  Ref<GameObject> pet;
  // Read the player's input: the attack button, and a key (or an on-screen button) per skill.
  bool useInput = false;
  std::string attackButton = "Fire1";
  std::vector<std::string> skillButtons;
  std::vector<std::string> skillKeys{"Q", "E"};

  void update() override;

  // Each returns false when it could not attack now (still recovering, no projectile, no mana).
  bool Attack();
  bool Skill(int index);
  void UseAttack() { Attack(); }
  void UseSkill(int index) { Skill(index); }
  bool ready() const { return attackWait_ <= 0; }

 private:
  std::vector<bool> skillKeysPressed();
  void readInput(const std::vector<bool>& keyPressed);
  void playAttackClip();
  GameObject* launch(GameObject& prefab, const Ref<GameObject>& point);
  float attackWait_ = 0;
  float skillWait_ = 0;
  std::vector<bool> keyHeld_;
};

void describe_AttackTrigger();

}  // namespace orca
