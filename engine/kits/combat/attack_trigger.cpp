/*
 * Fires attack and skill projectiles, from player input or from direct calls. update() counts down
 * the two waits and, when useInput is set, turns buttons and keys into Attack() and Skill() calls.
 * Both refuse while their wait runs or the prefab is missing, then set the wait, trigger the
 * animator and hand over to launch(). launch() aims the shot, creates it and tells its
 * BulletStatus who fired.
 */
#include "engine/kits/combat/attack_trigger.hpp"

#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/kits/combat/bullet_status.hpp"
#include "engine/kits/combat/combat_sides.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

void AttackTrigger::update() {
  float dt = engine().time.deltaTime;
  // The waits run down before the useInput check, so objects driven by direct calls recover too.
  attackWait_ -= dt;
  skillWait_ -= dt;
  if (!useInput) return;
  // Sampled even when play is halted, so a key pressed then and still held does not count as a new
  // press once play resumes.
  std::vector<bool> pressed = skillKeysPressed();
  if (combat::playing()) readInput(pressed);
}

// The skill keys that went down since the last frame, from the edge of the key held: an
// on-screen button holds its key while the UI handles the touch, which may come after this
// frame's updates, so its down event alone can be missed.
std::vector<bool> AttackTrigger::skillKeysPressed() {
  // Follows changes in the key list; an added slot starts as not held.
  keyHeld_.resize(skillKeys.size(), false);
  std::vector<bool> pressed(skillKeys.size(), false);
  for (size_t i = 0; i < skillKeys.size(); ++i) {
    bool held = Input::getKey(skillKeys[i]);
    pressed[i] = held && !keyHeld_[i];
    keyHeld_[i] = held;
  }
  return pressed;
}

void AttackTrigger::readInput(const std::vector<bool>& keyPressed) {
  // Tests the held state, so holding the button repeats the attack as often as the wait allows:
  // with a delay of 0.5, about twice a second.
  if (Input::getButton(attackButton)) Attack();
  for (size_t i = 0; i < skillPrefab.size(); ++i) {
    // The button and key lists may be shorter than the skill list; a skill without an entry just
    // lacks that trigger.
    bool button = i < skillButtons.size() && Input::getButtonDown(skillButtons[i]);
    bool key = i < keyPressed.size() && keyPressed[i];
    if (button || key) Skill(static_cast<int>(i));
  }
}

bool AttackTrigger::Attack() {
  GameObject* prefab = attackPrefab.get();
  if (attackWait_ > 0 || !prefab) return false;
  attackWait_ = firstAttackDelay;
  if (Animator* a = gameObject().getComponent<Animator>()) a->setTrigger("Attack");
  playAttackClip();
  launch(*prefab, attackPoint);
  return true;
}

void AttackTrigger::playAttackClip() {
  if (attackAnimation.empty()) return;
  Status* status = gameObject().getComponent<Status>();
  // The clip plays on the status's main model if there is one, else on this object.
  GameObject* model = status && status->mainModel ? status->mainModel.get() : &gameObject();
  if (Animation* legacy = model->getComponent<Animation>()) legacy->play(attackAnimation);
}

bool AttackTrigger::Skill(int index) {
  if (index < 0 || index >= static_cast<int>(skillPrefab.size()) || skillWait_ > 0) return false;
  GameObject* prefab = skillPrefab[static_cast<size_t>(index)].get();
  if (!prefab) return false;
  // A skill with no listed cost is free.
  int cost = index < static_cast<int>(skillManaCost.size()) ? skillManaCost[static_cast<size_t>(index)] : 0;
  Status* status = gameObject().getComponent<Status>();
  // Mana is spent only after the other checks have passed, so a refused skill costs nothing.
  // Without a Status no mana is needed.
  if (status && status->mana < cost) return false;
  if (status) status->mana -= cost;
  // One wait serves all skills: with a positive delay, the second of two skills pressed in the
  // same frame is refused.
  skillWait_ = skillDelay;
  if (Animator* a = gameObject().getComponent<Animator>()) a->setTrigger("Skill");
  launch(*prefab, skillPoint);
  return true;
}

GameObject* AttackTrigger::launch(GameObject& prefab, const Ref<GameObject>& point) {
  Transform& from = point.get() ? point.get()->transform() : transform();
  quat aim = from.rotation();
  // Aim assist turns the shot to the nearest opponent in range; with none, or a range of 0, the
  // launch point's own rotation stands.
  if (aimRange > 0)
    if (Status* target = combat::nearestOpponent(from.position(), combat::sideOf(gameObject().tag), aimRange)) {
      vec3 to = target->transform().position() - from.position();
      // Dropping the height keeps the shot level. A target straight above or below leaves almost
      // no direction, and normalizing that would give a useless rotation, so the original aim is
      // kept.
      to.y = 0;
      if (glm::length(to) > 1e-3f) aim = math::lookRotation(glm::normalize(to));
    }
  GameObject* shot = engine().instantiate(prefab, from.position(), aim);
  if (BulletStatus* b = shot->getComponent<BulletStatus>()) b->Setup(gameObject());
  return shot;
}

void describe_AttackTrigger() {
  describe<AttackTrigger>("AttackTrigger")
      .field<&AttackTrigger::attackPoint>("attackPoint")
      .field<&AttackTrigger::skillPoint>("skillPoint")
      .field<&AttackTrigger::attackPrefab>("attackPrefab")
      .field<&AttackTrigger::firstAttackDelay>("firstAttackDelay")
      .field<&AttackTrigger::skillPrefab>("skillPrefab")
      .field<&AttackTrigger::skillManaCost>("skillManaCost")
      .field<&AttackTrigger::skillDelay>("skillDelay")
      .field<&AttackTrigger::attackAnimation>("attackAnimation")
      .field<&AttackTrigger::aimRange>("aimRange")
      .field<&AttackTrigger::pet>("pet")
      .field<&AttackTrigger::useInput>("useInput")
      .field<&AttackTrigger::attackButton>("attackButton")
      .field<&AttackTrigger::skillButtons>("skillButtons")
      .field<&AttackTrigger::skillKeys>("skillKeys")
      .op("Attack", &AttackTrigger::UseAttack)
      .op("UseSkill", &AttackTrigger::UseSkill);
}

}  // namespace orca
