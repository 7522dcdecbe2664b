// A mount a fighter can ride, and the legacy clips it plays on its own animation: free, it plays
// `idleAnimation`; a "Player" that swims into its trigger volume gets on (`getOnAnimation`), and
// the mount carries it under its body, faster, playing `movingAnimation` while the rider moves
// and `ridingAnimation` while it stands; G (or the on-screen button that holds G) gets the rider
// off (`getOffAnimation`), and so does the end of the fight. An empty clip is skipped.
#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "game/combat/item_records.hpp"

namespace orca {
class Animation;
class Collider;
}  // namespace orca

namespace game {

class MountLegacyC : public orca::Component {
 public:
  ClipPtr idleAnimation;
  ClipPtr movingAnimation;
  ClipPtr getOnAnimation;
  ClipPtr getOffAnimation;
  ClipPtr ridingAnimation;

  void start() override;
  void update() override;
  void onTriggerEnter(orca::Collider& other) override;

  void GetOn(orca::GameObject& rider);
  void GetOff();
  orca::GameObject* rider() const { return rider_.get(); }
  // The clip playing now, by name ("" when none).
  const std::string& playing() const { return playing_; }

  static constexpr const char* kGetOffKey = "G";
  static constexpr float kSpeedUp = 1.6f;     // the rider's speed while carried
  static constexpr float kSeatDepth = 0.3f;   // how far below the rider the mount swims
  static constexpr float kSeatAhead = 3.0f;   // and how far ahead of it (its head leads)
  static constexpr float kMovingSpeed = 0.5f;  // units a second that count as moving

 private:
  void play(const ClipPtr& clip, bool once);
  bool busy();  // a get-on or get-off clip still playing
  orca::Animation* animation() const;
  orca::Ref<orca::GameObject> rider_;
  float riderSpeed_ = 0;
  orca::vec3 lastRiderAt_{0};
  std::string playing_;
  bool once_ = false;
  bool offHeld_ = false;
};

void describe_MountLegacyC();

}  // namespace game
