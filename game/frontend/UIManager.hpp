// The menu's panel animations: the opening sequence that slides four panels in one after
// another, the rate-us, shop and daily-reward popups that slide in and out, and the
// character-selection panel that scales in and out. The daily-reward panel waits for the end
// of the opening sequence.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

class UIManager : public orca::Component {
 public:
  orca::Ref<orca::RectTransform> CharacterSelection;
  std::vector<orca::Ref<orca::RectTransform>> rectTransforms;
  orca::Ref<orca::RectTransform> RateusPopup;
  orca::Ref<orca::RectTransform> ShopPopup;
  orca::Ref<orca::RectTransform> DailyReward;
  bool canshowReward = false;

  void start() override;
  void update() override;

  void showRateus();
  void hideRateus();
  void showShop();
  void hidesShop();
  void MenuPlay();
  void ShowMenu();
  void ShowDailyReward();
  void HideDailyReward();

  // Slides the four opening panels in, then lets the daily-reward panel show.
  orca::Co MenuShow();
  // Waits for the opening sequence to end, then slides the daily-reward panel in.
  orca::Co ShowDR();

 private:
  // Opening panel `i`; a panel missing from the list is a missing reference.
  orca::RectTransform& panel(size_t i) const;
};

void describe_UIManager();

}  // namespace game
