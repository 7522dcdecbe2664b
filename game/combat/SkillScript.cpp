/*
 * Plays a cast state, a particle and footstep sounds through ops registered by name, so a changed
 * op string breaks callers that use the old one. The methods share no state beyond the assigned
 * references, which must be set before the matching op is called.
 */
#include "game/combat/SkillScript.hpp"

#include "engine/anim/animator.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void SkillScript::SkillAttack() { orca::must(gameObject().getComponent<orca::Animator>()).play("cast"); }

void SkillScript::attackparticle() {
  orca::Transform& at = attackpoint->transform();
  orca::engine().instantiate(*particle, at.position(), at.rotation());
}

void SkillScript::Step() { audio1->playOneShot(footstep); }

// Does the same as Step(); each name is registered as its own op.
void SkillScript::Step1() { audio1->playOneShot(footstep); }

void describe_SkillScript() {
  orca::describe<SkillScript>("SkillScript")
      .field<&SkillScript::particle>("particle")
      .field<&SkillScript::attackpoint>("attackpoint")
      .field<&SkillScript::footstep>("footstep")
      .field<&SkillScript::audio1>("audio1")
      .op("SkillAttack", &SkillScript::SkillAttack)
      .op("attackparticle", &SkillScript::attackparticle)
      .op("Step", &SkillScript::Step)
      .op("Step1", &SkillScript::Step1);
}

}  // namespace game
