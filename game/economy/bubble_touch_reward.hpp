// One reward bubble: rises along its own up axis at `m_speed`; touched, it hides its picture,
// flies to the point tagged "coinpos", sets off its burst and pop sound, pays 1 coin when it
// is tagged "coin", and 3 seconds later lets the next bubble come and removes itself.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

class bubble_touch_reward : public orca::Component {
 public:
  orca::Ref<orca::GameObject> particale_bubble;
  orca::Ref<orca::GameObject> bubble_sound;
  orca::Ref<orca::Rigidbody2D> m_rigidbody;
  float m_speed = 2;
  orca::Ref<orca::GameObject> coin_pos;

  void start() override;
  void update() override;

  // The player touched the bubble (bound to its own button). A bubble pays for one touch.
  void bubble_touch();
  // Waits 3 seconds, lets the next bubble come and removes this one.
  orca::Co bubbletouch();

 private:
  bool touched_ = false;
};

void describe_bubble_touch_reward();

}  // namespace game
