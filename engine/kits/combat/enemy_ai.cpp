/*
 * Drives an enemy in two phases that share the attacking_ flag. While it is clear, update picks a
 * target every frame, turns and walks towards it, and starts AttackSequence once the target is
 * near enough. The sequence holds the flag through its waits, so the enemy neither moves nor turns
 * until it ends, and then advances mode_ so the next approach uses the next mode.
 */
#include "engine/kits/combat/enemy_ai.hpp"

#include "engine/anim/animation.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/kits/combat/bullet_status.hpp"
#include "engine/kits/combat/combat_sides.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

// A flag left set by a sequence that never reached its end would keep update returning for good.
void EnemyAI::onEnable() { attacking_ = false; }

void EnemyAI::update() {
  if (attacking_ || attackMode.empty() || !combat::playing()) return;
  vec3 here = transform().position();
  Animator* animator = gameObject().getComponent<Animator>();
  Status* target = combat::nearestOpponent(here, "Enemy", detectRange);
  if (!target) {
    if (animator) animator->setFloat("Forward", 0);
    return;
  }
  // The remainder keeps the index valid even if the list has become shorter since mode_ was set.
  const AiModeSet& mode = attackMode[mode_ % attackMode.size()];
  float dt = engine().time.deltaTime;
  vec3 at = target->transform().position();
  combat::turnTowards(gameObject(), at, turnSpeed * dt);
  vec3 to = at - here;
  // Height is dropped so that a target above or below can still count as near.
  to.y = 0;
  bool near = glm::length(to) <= mode.approachDistance;
  if (animator) animator->setFloat("Forward", near ? 0.0f : 1.0f);
  if (!near)
    combat::moveFighter(gameObject(), transform().forward() * mode.speed * dt);
  else
    startSequence(AttackSequence(mode));
}

// Takes the mode by value: the coroutine outlives the call, and its copy stays valid if attackMode
// changes during the waits.
Co EnemyAI::AttackSequence(AiModeSet mode) {
  attacking_ = true;
  if (Animator* a = gameObject().getComponent<Animator>()) a->setTrigger("Attack");
  Status* status = gameObject().getComponent<Status>();
  // The legacy clip plays on the status's main model, while the Animator is on this object; a
  // missing link just skips the clip.
  GameObject* model = status ? status->mainModel.get() : nullptr;
  if (Animation* legacy = model ? model->getComponent<Animation>() : nullptr)
    if (!mode.attackAnimation.empty() && mode.attackAnimation[0]) legacy->play(mode.attackAnimation[0]->name);
  if (AudioSource* voice = gameObject().getComponent<AudioSource>(); voice && mode.attackVoice)
    voice->playOneShot(mode.attackVoice);
  co_await waitSeconds(mode.attackCast);
  launch(mode);
  co_await waitSeconds(mode.comboDelay + mode.attackDelay);
  mode_ = (mode_ + 1) % attackMode.size();
  attacking_ = false;
}

void EnemyAI::launch(const AiModeSet& mode) {
  GameObject* prefab = mode.bulletPrefab.get();
  if (!prefab) return;
  // Without an attack point the shot leaves from the enemy's own position and heading.
  Transform& from = mode.attackPoint.get() ? mode.attackPoint.get()->transform() : transform();
  GameObject* shot = engine().instantiate(*prefab, from.position(), from.rotation());
  if (BulletStatus* b = shot->getComponent<BulletStatus>()) b->Setup(gameObject());
}

void describe_EnemyAI() {
  describe<EnemyAI>("EnemyAI")
      .field<&EnemyAI::attackMode>("attackMode")
      .field<&EnemyAI::detectRange>("detectRange")
      .field<&EnemyAI::turnSpeed>("turnSpeed");
}

}  // namespace orca
