/*
 * Moves the panels with tweens and lets canshowReward link two sequences. start() runs MenuShow(),
 * which clears the flag and sets it again at its end; ShowDR() waits for the flag before it moves
 * its panel. The other popups ignore the flag and move at once.
 */
#include "game/frontend/UIManager.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/services/tween.hpp"

namespace game {

using orca::Tween;
using orca::vec2;
using orca::vec3;

namespace {
constexpr orca::TweenOptions kSnapped{orca::Ease::Linear, true, false};
constexpr orca::TweenOptions kSmooth{orca::Ease::Linear, false, false};
}  // namespace

void UIManager::start() { startSequence(MenuShow()); }

void UIManager::update() { orca::log(canshowReward ? "True" : "False"); }

orca::Co UIManager::MenuShow() {
  canshowReward = false;
  co_await orca::nextFrame();
  // Each wait is longer than the 0.5 second slide, so a panel has arrived before the next one
  // leaves. The slides begin at about 0, 1, 2 and 4 seconds, and the flag is set at about 5.
  const float waits[] = {1.0f, 1.0f, 2.0f, 1.0f};
  for (size_t i = 0; i < 4; ++i) {
    Tween::moveAnchored(panel(i), vec2(0, 0), 0.5f, kSmooth);
    co_await orca::waitSeconds(waits[i]);
  }
  canshowReward = true;
}

orca::Co UIManager::ShowDR() {
  // The condition reads the flag through `this`, so the component has to outlive the wait.
  co_await orca::waitUntil([this] { return canshowReward; });
  Tween::moveAnchored(*DailyReward, vec2(0, 0), 1.0f, kSnapped);
}

void UIManager::showRateus() { Tween::moveAnchored(*RateusPopup, vec2(0, 0), 0.5f, kSnapped); }

// Hiding only moves the panel away and leaves it active, so showing it needs nothing but the tween
// back to (0, 0).
void UIManager::hideRateus() { Tween::moveAnchored(*RateusPopup, vec2(-820, 0), 0.5f, kSnapped); }

void UIManager::showShop() { Tween::moveAnchored(*ShopPopup, vec2(0, 0), 0.5f, kSnapped); }

void UIManager::hidesShop() { Tween::moveAnchored(*ShopPopup, vec2(0, 1300), 0.5f, kSnapped); }

void UIManager::MenuPlay() { Tween::scale(*CharacterSelection, vec3(1, 1, 1), 1.0f); }

// Undoes MenuPlay() by shrinking the same panel to nothing.
void UIManager::ShowMenu() { Tween::scale(*CharacterSelection, vec3(0, 0, 0), 1.0f); }

// Starts a sequence instead of a tween, so a press during the opening is answered once the opening
// ends.
void UIManager::ShowDailyReward() { startSequence(ShowDR()); }

void UIManager::HideDailyReward() { Tween::moveAnchored(*DailyReward, vec2(0, -1600), 1.0f, kSnapped); }

orca::RectTransform& UIManager::panel(size_t i) const {
  if (i >= rectTransforms.size()) throw orca::MissingReference(&rectTransforms);
  return *rectTransforms[i];
}

void describe_UIManager() {
  orca::describe<UIManager>("UIManager")
      .field<&UIManager::CharacterSelection>("CharacterSelection")
      .field<&UIManager::rectTransforms>("rectTransforms")
      .field<&UIManager::RateusPopup>("RateusPopup")
      .field<&UIManager::ShopPopup>("ShopPopup")
      .field<&UIManager::DailyReward>("DailyReward")
      .field<&UIManager::canshowReward>("canshowReward")
      .op("showRateus", &UIManager::showRateus)
      .op("hideRateus", &UIManager::hideRateus)
      .op("showShop", &UIManager::showShop)
      .op("hidesShop", &UIManager::hidesShop)
      .op("MenuPlay", &UIManager::MenuPlay)
      .op("ShowMenu", &UIManager::ShowMenu)
      .op("ShowDailyReward", &UIManager::ShowDailyReward)
      .op("HideDailyReward", &UIManager::HideDailyReward)
      .op("MenuShow", &UIManager::MenuShow)
      .op("ShowDR", &UIManager::ShowDR);
}

}  // namespace game
