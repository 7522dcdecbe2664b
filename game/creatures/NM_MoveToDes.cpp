/*
 * Looks up the agent and animator in start and sends the agent off; from then on update only
 * passes its velocity to the animator. Disabling and enabling just flip isStopped, so the
 * destination stays set.
 */
#include "game/creatures/NM_MoveToDes.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void feedWalk(orca::Animator& anim, const orca::NavMeshAgent& agent) {
  const orca::vec3 v = agent.velocity();
  anim.setFloat("x", v.x);
  anim.setFloat("y", v.y);
}

void NM_MoveToDes::onEnable() {
  if (agent) agent->isStopped = false;  // nothing to resume before the first start
}

void NM_MoveToDes::start() {
  agent = gameObject().getComponent<orca::NavMeshAgent>();
  anim = gameObject().getComponent<orca::Animator>();
  // The position is read once, so moving the goal later does not redirect the walker.
  agent->setDestination(goal->transform().position());
}

void NM_MoveToDes::update() { feedWalk(*anim, *agent); }

void NM_MoveToDes::onDisable() {
  if (agent) agent->isStopped = true;
}

void describe_NM_MoveToDes() { orca::describe<NM_MoveToDes>("NM_MoveToDes").field<&NM_MoveToDes::goal>("goal"); }

}  // namespace game
