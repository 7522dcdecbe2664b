// Marks a fighter that can switch to aiming, and switches it: Tab (or the on-screen AIM button,
// which holds Tab) toggles between the fighter's own aim, where shots seek the nearest enemy in
// reach, and aimed shooting, where the camera closes in behind the fighter, the fighter turns
// with the camera, the HUD's crosshair ("HUD/Crosshair") shows and shots fly straight ahead.
#pragma once

#include "engine/core/engine.hpp"

namespace orca {
class FollowCamera;
}  // namespace orca

namespace game {

class SwitchAimModeC : public orca::Component {
 public:
  void update() override;
  void onDisable() override;

  // Toggles aimed shooting (the key and the button both come here).
  void SwitchAim();
  bool aiming() const { return aiming_; }

  static constexpr const char* kKey = "Tab";
  static constexpr const char* kCrosshair = "HUD/Crosshair";
  static constexpr float kCloser = 0.55f;  // of the camera's distance
  static constexpr float kAimPitch = 10.0f;

 private:
  void setAiming(bool on);
  orca::FollowCamera* camera() const;
  void showCrosshair(bool on);
  bool aiming_ = false;
  bool held_ = false;
  float freeRange_ = 0;
  float freeDistance_ = 0;
  float freePitch_ = 0;
};

void describe_SwitchAimModeC();

}  // namespace game
