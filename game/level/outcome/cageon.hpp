// The safety lesson's trap: the player must keep away from it and lead the stranger into it.
// The player stepping in loses; the stranger inside it, or within a step of it while the player
// keeps well back, wins.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class cageon : public orca::Component {
 public:
  static constexpr float kCaught = 1.0f;     // the stranger this close to the cage is caught
  static constexpr float kSafeAway = 3.0f;   // while the player is farther than this

  orca::Ref<orca::GameObject> cage;
  orca::Ref<orca::GameObject> character;
  orca::Ref<orca::GameObject> player;
  orca::Ref<orca::GameObject> eventcam;
  orca::Ref<orca::GameObject> gameplaymusic;
  orca::Ref<orca::GameObject> laugh;
  orca::Ref<orca::GameObject> moral;

  void update() override;
  void onTriggerEnter(orca::Collider& other) override;
  void onTriggerStay(orca::Collider& other) override;

  void cageoon();

  // The rule that catches the stranger, from the two distances to the cage.
  static bool caught(float characterToCage, float playerToCage);

 private:
  bool done_ = false;
};

void describe_cageon();

}  // namespace game
