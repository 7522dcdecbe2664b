/*
 * Runs a chaser whose catch radius is refreshed from the stored difficulty every frame, and which
 * ignores where it is facing. update() tests the catch first, then the follow band, and otherwise
 * steps the patrol. caught() and onfailresume() form a pair around `caught_`: the first sets it
 * and stops the agent, the second clears it and releases the agent, and in between update() only
 * refreshes the difficulty values.
 */
#include "game/level/outcome/teachercaught11.hpp"

#include "engine/core/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/frontend/selectmode.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/level/outcome/story_support.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

// Null until a start() runs; a later instance's start() replaces the earlier one.
teachercaught11* teachercaught11::instacce = nullptr;

float teachercaught11::catchDistance(int difficulty) {
  switch (difficulty) {
    case 3: return 4.0f;
    case 4: return 5.0f;
    default: return 2.0f;  // easy (2) and anything else
  }
}

void teachercaught11::start() {
  orca::engine().time.timeScale = 0;
  instacce = this;
  agent_ = gameObject().getComponent<orca::NavMeshAgent>();
  patrol_.begin(*agent_, points, isRandom);
}

void teachercaught11::update() {
  const int difficulty = orca::Prefs::getInt(keys::kClowns);
  // The mode selector is optional here, so its speed is mirrored only while an instance exists.
  if (selectmode::instance) selectmode::instance->speed = difficulty;
  x = catchDistance(difficulty);
  if (caught_) return;
  orca::Transform& self = gameObject().transform();
  const orca::vec3 target = player->transform().position();
  const float distance = glm::length(target - self.position());
  if (distance < x) return caught();
  // The catch test above has already taken everything below x, so difficulty 4 follows from 5 up
  // to 7 units and difficulty 3 from 4 up to 7.
  if (distance < kFollow && distance > kNear) {
    orca::log("follow");
    ChaserPatrol::chase(*agent_, self, target);
    return;
  }
  patrol_.step(*agent_, points, isRandom);
}

void teachercaught11::caught() {
  caught_ = true;
  // Must come before backToStart(), which moves the player away from the spot the teacher should
  // turn to.
  ChaserPatrol::face(gameObject().transform(), player->transform().position());
  failcam->setActive(true);
  story::fail();
  backToStart();
  fAILSOUND->setActive(false);
  agent_->isStopped = true;
}

void teachercaught11::backToStart() {
  orca::Transform& t = playerrespwanposition->transform();
  player->transform().setPositionAndRotation(t.position(), t.rotation());
}

void teachercaught11::onfailresume() {
  failcam->setActive(false);
  fAILSOUND->setActive(false);
  failpopup->setActive(false);
  orca::must(HUD_PopupManager::Instance).onShowHUD();
  // The player is put back before the catch flag clears, so the next update() measures from the
  // start position and not from wherever the player stood.
  backToStart();
  caught_ = false;
  agent_->isStopped = false;
}

void describe_teachercaught11() {
  orca::describe<teachercaught11>("teachercaught11")
      .instance(&teachercaught11::instacce)
      .field<&teachercaught11::points>("points")
      .field<&teachercaught11::isRandom>("isRandom")
      .field<&teachercaught11::player>("player")
      .field<&teachercaught11::failcam>("failcam")
      .field<&teachercaught11::fAILSOUND>("fAILSOUND")
      .field<&teachercaught11::failpopup>("failpopup")
      .field<&teachercaught11::playerrespwanposition>("playerrespwanposition")
      .field<&teachercaught11::x>("x")
      .op("onfailresume", &teachercaught11::onfailresume);
}

}  // namespace game
