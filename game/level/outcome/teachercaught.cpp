/*
 * Runs a chaser that each frame picks one of three behaviours from the player's distance and
 * bearing: catch, chase or patrol. start() hands the agent to the patrol helper, which update()
 * steps whenever neither of the others applies. Once caught() sets `a`, update() returns early and
 * the agent stays stopped.
 */
#include "game/level/outcome/teachercaught.hpp"

#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

float teachercaught::chaseDistance(int level) { return level == 4 ? 7.0f : 5.0f; }

bool teachercaught::ahead(orca::vec3 forward, orca::vec3 to) {
  // Player and chaser at practically the same point give no direction, and normalising a zero
  // vector would divide by zero.
  if (glm::dot(to, to) < 1e-12f) return false;
  // The dot product of two unit vectors is the cosine of their angle, so 0.8 accepts about 37
  // degrees to either side.
  return glm::dot(glm::normalize(forward), glm::normalize(to)) > kAheadCosine;
}

void teachercaught::start() {
  agent_ = gameObject().getComponent<orca::NavMeshAgent>();
  patrol_.begin(*agent_, points, isRandom);
}

void teachercaught::update() {
  if (a) return;
  orca::Transform& self = gameObject().transform();
  const orca::vec3 target = player->transform().position();
  const orca::vec3 to = target - self.position();
  const float distance = glm::length(to);
  const bool inFront = ahead(self.forward(), to);
  if (inFront && distance < kCatch) return caught();
  // Read anew each frame; a player 6 units ahead is within reach in level 4 (7) but not in level 3
  // (5).
  const float reach = chaseDistance(orca::Prefs::getInt(keys::kKey));
  if (inFront && distance > kCatch && distance < reach && self.position().y + target.y < 3.0f) {
    ChaserPatrol::chase(*agent_, self, target);
    Sound1->setActive(false);
    sound2->setActive(true);
    return;
  }
  Sound1->setActive(true);
  sound2->setActive(false);
  patrol_.step(*agent_, points, isRandom);
}

void teachercaught::caught() {
  story::cue(anim, "talk");
  ChaserPatrol::face(gameObject().transform(), player->transform().position());
  story::fail();
  fAILSOUND->setActive(false);
  Sound1->setActive(true);
  sound2->setActive(false);
  agent_->isStopped = true;
  a = true;
  startSequence(freezeLater());
}

orca::Co teachercaught::freezeLater() {
  // The delay leaves the "talk" cue time to play before the whole game's clock stops.
  co_await orca::waitSeconds(4);
  orca::engine().time.timeScale = 0;
}

void describe_teachercaught() {
  orca::describe<teachercaught>("teachercaught")
      .field<&teachercaught::points>("points")
      .field<&teachercaught::isRandom>("isRandom")
      .field<&teachercaught::player>("player")
      .field<&teachercaught::anim>("anim")
      .field<&teachercaught::Sound1>("Sound1")
      .field<&teachercaught::sound2>("sound2")
      .field<&teachercaught::fAILSOUND>("fAILSOUND")
      .field<&teachercaught::a>("a");
}

}  // namespace game
