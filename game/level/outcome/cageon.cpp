/*
 * Decides the trap's outcome by two routes: `update` measures distances each frame, and the
 * trigger callbacks answer to the "Player" and "ped" tags. `done_` belongs to the distance route,
 * which it closes after one win.
 */
#include "game/level/outcome/cageon.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

bool cageon::caught(float characterToCage, float playerToCage) {
  // The bounds differ: a character at exactly 1.0 is caught, but a player at exactly 3.0 is still
  // too near. Distances 0.8 and 5 win; 0.8 and 2 do not.
  return characterToCage <= kCaught && playerToCage > kSafeAway;
}

void cageon::update() {
  if (done_ || !character || !player) return;
  // Distances run from this component's own object, not from `cage`.
  const orca::vec3 at = gameObject().transform().position();
  const float c = glm::length(character->transform().position() - at);
  const float p = glm::length(player->transform().position() - at);
  if (!caught(c, p)) return;
  done_ = true;
  gameplaymusic->setActive(false);
  laugh->setActive(true);
  moral->setActive(true);
  eventcam->setActive(true);
  story::succeed();
}

void cageon::onTriggerEnter(orca::Collider& other) {
  if (story::tagged(other, "Player")) story::fail();
}

void cageon::onTriggerStay(orca::Collider& other) {
  if (!story::tagged(other, "ped")) return;
  eventcam->setActive(true);
  story::succeed();
}

void cageon::cageoon() { cage->setActive(true); }

void describe_cageon() {
  orca::describe<cageon>("cageon")
      .field<&cageon::cage>("cage")
      .field<&cageon::character>("character")
      .field<&cageon::player>("player")
      .field<&cageon::eventcam>("eventcam")
      .field<&cageon::gameplaymusic>("gameplaymusic")
      .field<&cageon::laugh>("laugh")
      .field<&cageon::moral>("moral")
      .op("cageoon", &cageon::cageoon);
}

}  // namespace game
