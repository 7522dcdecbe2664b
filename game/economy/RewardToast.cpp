/*
 * Closes a popup after a delay that starts each time it is enabled. The timer and the close button
 * both end in `Close`, which deactivates the whole object.
 */
#include "game/economy/RewardToast.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void RewardToast::onEnable() { startSequence(CloseLater()); }

void RewardToast::Close() { gameObject().setActive(false); }

orca::Co RewardToast::CloseLater() {
  co_await orca::waitRealtime(seconds);
  Close();
}

void describe_RewardToast() {
  orca::describe<RewardToast>("RewardToast")
      .field<&RewardToast::seconds>("seconds")
      .op("Close", &RewardToast::Close)
      .op("CloseLater", &RewardToast::CloseLater);
}

}  // namespace game
