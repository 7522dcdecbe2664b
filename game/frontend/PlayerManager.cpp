/*
 * Turns the stored choice, 0 or 1, into an index that picks one entry from each of the paired
 * lists. start() checks the number first, then serves two independent cases: handing a rig to the
 * spawn point, and dressing the rig that already stands in the scene through setUpRig().
 */
#include "game/frontend/PlayerManager.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/kits/combat/attack_trigger.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/kits/combat/third_person_controller.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/image.hpp"
#include "game/combat/SkillScript.hpp"
#include "game/combat/SpawnPlayerC.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

namespace {
// What sets the two characters apart beyond their scene data.
constexpr float kFirstAttackDelay[2] = {1.0f, 1.2f};
// Indexed by character like the delays above; setUpRig() uses one value for turning both on the
// move and standing still.
constexpr float kTurnSpeed[2] = {50.0f, 180.0f};

// Reports a list that is too short as a missing reference to that list. Only the upper end is
// tested, so `i` must not be negative; the callers pass 0, 1 or a loop index.
template <class T>
T& entry(std::vector<T>& list, int i) {
  if (i >= static_cast<int>(list.size())) throw orca::MissingReference(&list);
  return list[static_cast<size_t>(i)];
}
}  // namespace

void PlayerManager::start() {
  const int c = orca::Prefs::getInt(keys::kPlayerSelect);
  // Must come before any lookup, because `c` also indexes the two-element constant arrays, which
  // have no check of their own.
  if (c != 0 && c != 1) {
    orca::log("PlayerManager: PlayerSelect " + std::to_string(c) + " names no character; the rig stays as built");
    return;
  }
  if (spawn) orca::must(spawn->getComponent<SpawnPlayerC>()).player = entry(rigs, c);
  if (Thirdperson) setUpRig(c);
}

void PlayerManager::setUpRig(int c) {
  orca::GameObject& rig = *Thirdperson;
  orca::must(rig.getComponent<orca::Animator>()).controller = c == 0 ? KongAnim : Godzillaanim;
  // Only the chosen model is switched on; the other one stays as the scene has it.
  entry(Player, c)->setActive(true);
  setButtonPictures(c);
  orca::must(rig.getComponent<orca::Status>()).deathBody = entry(DeadBody, c);
  orca::AttackTrigger& attack = orca::must(rig.getComponent<orca::AttackTrigger>());
  attack.skillPoint = entry(Skillpoint, c);
  attack.attackPoint = entry(Attackpoint, c);
  attack.firstAttackDelay = kFirstAttackDelay[c];
  // The skill script gets the same attack point as the attack trigger above, so change the two
  // together.
  orca::must(rig.getComponent<SkillScript>()).attackpoint = entry(Attackpoint, c);
  orca::ThirdPersonController& move = orca::must(rig.getComponent<orca::ThirdPersonController>());
  move.movingTurnSpeed = kTurnSpeed[c];
  move.stationaryTurnSpeed = kTurnSpeed[c];
}

// Buttons 0, 1 and 2 show pictures 0, 2 and 4 for the first character, 1, 3 and 5 for the second.
void PlayerManager::setButtonPictures(int c) {
  // Each button owns a pair of neighbouring pictures: for button 2 and character 1 the index is 2
  // * 2 + 1 = 5. Three buttons therefore need six pictures.
  for (int b = 0; b < static_cast<int>(buttonsprite.size()); ++b)
    orca::must(entry(buttonsprite, b)->getComponent<orca::Image>()).sprite = entry(spriteimages, 2 * b + c);
}

void describe_PlayerManager() {
  orca::describe<PlayerManager>("PlayerManager")
      .field<&PlayerManager::KongAnim>("KongAnim")
      .field<&PlayerManager::Godzillaanim>("Godzillaanim")
      .field<&PlayerManager::kongAvatar>("kongAvatar")
      .field<&PlayerManager::GodzillaAvatar>("GodzillaAvatar")
      .field<&PlayerManager::Attackpoint>("Attackpoint")
      .field<&PlayerManager::Skillpoint>("Skillpoint")
      .field<&PlayerManager::DeadBody>("DeadBody")
      .field<&PlayerManager::Player>("Player")
      .field<&PlayerManager::Thirdperson>("Thirdperson")
      .field<&PlayerManager::spriteimages>("spriteimages")
      .field<&PlayerManager::buttonsprite>("buttonsprite")
      .field<&PlayerManager::spawn>("spawn")
      .field<&PlayerManager::rigs>("rigs");
}

}  // namespace game
