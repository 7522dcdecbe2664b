/*
 * Holds the side rules and the movement helpers that the fighters' controllers and AI share.
 * Targeting walks the list of enabled statuses and filters it through opposes, the same test
 * projectiles use, so an AI picks targets its shots can hurt. Moving and turning act on the object
 * passed in and keep no state; the one shared value is the registered play check.
 */
#include "engine/kits/combat/combat_sides.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/physics/character_controller.hpp"

namespace orca::combat {

namespace {
std::function<bool()>& playCheck() {
  static std::function<bool()> check;
  return check;
}
}  // namespace

bool opposes(std::string_view shooterTag, std::string_view targetTag) {
  if (shooterTag == "Player" || shooterTag == "Ally") return targetTag == "Enemy";
  if (shooterTag == "Enemy") return targetTag == "Player" || targetTag == "Ally";
  return false;
}

// The result may view the caller's text, so copy it if it must outlive that text.
std::string_view sideOf(std::string_view tag) { return tag == "Ally" ? "Player" : tag; }

void setPlayCheck(std::function<bool()> check) { playCheck() = std::move(check); }

bool playing() { return !playCheck() || playCheck()(); }

Status* nearestOpponent(vec3 from, std::string_view shooterTag, float range) {
  Status* best = nullptr;
  // Starting at the squared range lets one comparison test both reach and nearness. Height is
  // ignored: with range 5, a fighter offset by (3, 10, 4) scores 25 and still counts.
  float bestSq = range * range;
  for (Status* s : Status::living()) {
    if (s->isDead() || !opposes(shooterTag, s->gameObject().tag)) continue;
    vec3 d = s->transform().position() - from;
    float sq = d.x * d.x + d.z * d.z;
    if (sq <= bestSq) {
      bestSq = sq;
      best = s;
    }
  }
  return best;
}

void moveFighter(GameObject& self, vec3 delta) {
  if (CharacterController* cc = self.getComponent<CharacterController>())
    cc->move(delta);
  else
    self.transform().translate(delta, Space::World);
}

void turnTowards(GameObject& self, vec3 target, float degrees) {
  Transform& t = self.transform();
  vec3 to = target - t.position();
  // With the target straight above or below there is no heading to turn to.
  if (to.x * to.x + to.z * to.z < 1e-6f) return;
  vec3 f = t.forward();
  float have = std::atan2(f.x, f.z);
  float want = std::atan2(to.x, to.z);
  // Wraps the difference to the shorter way round: from 170 to -170 degrees is a turn of 20, not
  // -340.
  float diff = glm::degrees(std::remainder(want - have, 2.0f * glm::pi<float>()));
  float step = std::clamp(diff, -degrees, degrees);
  t.rotate(vec3(0, 1, 0), step, Space::World);
}

}  // namespace orca::combat
