// The coin counter: writes "Coins" = 0 when a fresh install first shows a balance, then shows
// the saved balance in its object's text every frame.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/text.hpp"

namespace game {

class ShowCoins : public orca::Component {
 public:
  orca::Ref<orca::Text> CoinsCounter;

  void start() override;
  void update() override;
};

void describe_ShowCoins();

}  // namespace game
