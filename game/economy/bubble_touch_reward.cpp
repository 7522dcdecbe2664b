/*
 * Moves a reward bubble and handles its single touch. The touch starts the flight, the effects and
 * the payment at once, then a delayed sequence clears the flag shared with `bubblescript` and
 * destroys the object.
 */
#include "game/economy/bubble_touch_reward.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/services/tween.hpp"
#include "engine/ui/image.hpp"
#include "game/economy/bubblescript.hpp"
#include "game/economy/coins.hpp"

namespace game {

void bubble_touch_reward::start() {
  m_rigidbody = gameObject().getComponent<orca::Rigidbody2D>();
  coin_pos = orca::engine().findWithTag("coinpos");
  // Overrides any speed set in the scene.
  m_speed = 2;
}

void bubble_touch_reward::update() { m_rigidbody->setVelocity(orca::vec2(transform().up()) * m_speed); }

void bubble_touch_reward::bubble_touch() {
  // Further taps during the 3 seconds before removal would otherwise pay again and start another
  // sequence.
  if (touched_) return;
  touched_ = true;
  const bool coin = gameObject().compareTag("coin");
  // Only the picture is switched off; the object itself lives on until `bubbletouch` destroys it.
  orca::must(gameObject().getComponent<orca::Image>()).setEnabled(false);
  const orca::vec3 to = coin_pos->transform().position();
  // The flight takes 0.4 seconds, well inside the 3 second wait, and its target keeps x and y but
  // sets z to 0.
  orca::Tween::move(gameObject(), orca::vec3(to.x, to.y, 0), 0.4f);
  orca::log("you got 10 coins on click the bubble");
  particale_bubble->setActive(true);
  bubble_sound->setActive(true);
  if (coin) addCoins(1);
  startSequence(bubbletouch());
}

orca::Co bubble_touch_reward::bubbletouch() {
  co_await orca::waitSeconds(3);
  orca::log("you got 10 coins adddd");
  // The flag is static, so it outlives this bubble.
  bubblescript::bubble_bool = false;
  orca::engine().destroy(&gameObject());
}

void describe_bubble_touch_reward() {
  using B = bubble_touch_reward;
  orca::describe<B>("bubble_touch_reward")
      .field<&B::particale_bubble>("particale_bubble")
      .field<&B::bubble_sound>("bubble_sound")
      .field<&B::m_rigidbody>("m_rigidbody")
      .field<&B::m_speed>("m_speed")
      .field<&B::coin_pos>("coin_pos")
      .op("bubble_touch", &B::bubble_touch)
      .op("bubbletouch", &B::bubbletouch);
}

}  // namespace game
