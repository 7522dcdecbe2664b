// The money counter's holder: keeps "MoneyAmount" in `moneyAmount` and shows it in two texts,
// re-read every frame so any change to the saved value shows on the next frame.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/text.hpp"

namespace game {

class playertexturechange : public orca::Component {
 public:
  int moneyAmount = 0;
  orca::Ref<orca::Text> moneyAmountText;
  orca::Ref<orca::Text> moneyAmountText1;
  // The latest started instance; the level lists and the shop counter pay through it.
  static playertexturechange* instance;

  void start() override;
  void update() override;
};

void describe_playertexturechange();

}  // namespace game
