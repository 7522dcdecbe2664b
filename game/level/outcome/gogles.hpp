// Night-vision goggles: the button is usable for three seconds, then cools down for fifteen;
// wearing them sways the view and shows the glow particles for three seconds.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"

namespace game {

class gogles : public orca::Component {
 public:
  static gogles* instance;
  static constexpr float kUsable = 3.0f;
  static constexpr float kCooldown = 15.0f;
  static constexpr float kWorn = 3.0f;

  orca::Ref<orca::GameObject> canv;
  orca::Ref<orca::Button> goglebtn;
  orca::Ref<orca::GameObject> myparticle;

  void start() override;
  void update() override;

  void gogle();

 private:
  orca::Co intrectbtn();
  orca::Co dunkmod();
  bool cycling_ = false;
};

void describe_gogles();

}  // namespace game
