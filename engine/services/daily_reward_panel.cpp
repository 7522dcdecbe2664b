/*
 * Shows the reward calendar and two claim buttons from the shared DailyRewards state. The panel
 * keeps no reward state of its own: lateUpdate() reads everything afresh, and a claim is just
 * passed on, its effect appearing at the next refresh. create() builds the widgets in code and
 * stores them in the fields that the refresh fills.
 */
#include "engine/services/daily_reward_panel.hpp"

#include <cstdio>

#include "engine/reflect/describe.hpp"
#include "engine/services/daily_rewards.hpp"
#include "engine/services/ui_build.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace orca {

void DailyRewardPanel::lateUpdate() {
  showCalendar();
  showButtons();
}

void DailyRewardPanel::Claim() { DailyRewards::global().claimDaily(); }

void DailyRewardPanel::ClaimTimed() { DailyRewards::global().claimTimed(); }

void DailyRewardPanel::showCalendar() {
  const DailyRewards& r = DailyRewards::global();
  const auto& days = r.config().calendar;
  const int due = r.dayIndex();
  const bool open = r.canClaimDaily();
  // Stops at the shorter list, so five texts for a seven-day calendar show the first five days.
  // Empty references are skipped.
  for (size_t i = 0; i < dayTexts.size() && i < days.size(); ++i)
    if (Text* t = dayTexts[i].get()) {
      t->text = "Day " + std::to_string(i + 1) + "\n" + std::to_string(days[i]);
      // The due day counts from 0, so an index of 2 highlights "Day 3", and only while its prize
      // can be claimed.
      t->color = static_cast<int>(i) == due && open ? todayTextColor : dayTextColor;
    }
  for (size_t i = 0; i < dayImages.size(); ++i) {
    Image* img = dayImages[i].get();
    if (!img) continue;
    const int d = static_cast<int>(i);
    // With day index 2, boxes 0 and 1 look taken and box 2 gets today's colour while the claim is
    // open. Once it is closed, box 2 looks like the days to come.
    img->color = d < due ? takenColor : (d == due && open ? todayColor : dayColor);
  }
}

void DailyRewardPanel::showButtons() {
  const DailyRewards& r = DailyRewards::global();
  const bool daily = r.canClaimDaily(), timed = r.canClaimTimed();
  if (claimButton) claimButton->interactable = daily;
  // The calendar is indexed without a bounds check, so dayIndex() must lie inside it whenever a
  // daily claim is open.
  if (claimText)
    claimText->text = daily ? "Claim " + std::to_string(r.config().calendar[static_cast<size_t>(r.dayIndex())])
                            : "Next prize in " + clockText(r.secondsUntilDaily());
  if (timedButton) timedButton->interactable = timed;
  if (timedText)
    timedText->text = timed ? "Free " + std::to_string(r.config().timedPrize) + " coins"
                            : "Free coins in " + clockText(r.secondsUntilTimed());
}

DailyRewardPanel* DailyRewardPanel::create(GameObject* parent) {
  const vec2 size{1400, 820};
  Image* back = ui::image(parent, "DailyReward", {0, 0}, size, {0.05f, 0.09f, 0.18f, 0.96f});
  GameObject* panel = &back->gameObject();
  // Added before the boxes are made because they take their first colour from its dayColor.
  auto* p = panel->addComponent<DailyRewardPanel>();
  ui::text(panel, "Title", {0, 320}, {1200, 110}, "Daily rewards", 84);
  const auto& days = DailyRewards::global().config().calendar;
  const float n = static_cast<float>(days.size()), gap = 16;
  // Shares out the width left after 80 for the margins and the gaps, up to 170 a box: seven days
  // would allow about 174.9 and get 170, ten days get 117.6.
  const float w = std::min(170.0f, (size.x - 80 - gap * (n - 1)) / n);
  for (size_t i = 0; i < days.size(); ++i) {
    // Centres the row on the panel: with seven boxes of 170 and gaps of 16, x runs from -558
    // through 0 to 558.
    const float x = (static_cast<float>(i) - (n - 1) / 2) * (w + gap);
    Image* box = ui::image(panel, "Day" + std::to_string(i + 1), {x, 110}, {w, 200}, p->dayColor);
    // Image and text are added in pairs, so one index means the same day in both lists.
    p->dayImages.push_back(box);
    p->dayTexts.push_back(ui::text(&box->gameObject(), "Text", {0, 0}, {w, 200}, "", 38));
  }
  Button* claim = ui::button(panel, "Claim", {0, -110}, {520, 110}, "Claim", {0.20f, 0.60f, 0.30f, 1});
  claim->onClick.addListener([p] { p->Claim(); });
  Button* timed = ui::button(panel, "ClaimTimed", {0, -280}, {640, 100}, "", {0.25f, 0.40f, 0.75f, 1});
  timed->onClick.addListener([p] { p->ClaimTimed(); });
  p->claimButton = claim;
  p->claimText = ui::label(*claim);
  p->timedButton = timed;
  p->timedText = ui::label(*timed);
  // Fills in texts and colours at once instead of leaving them blank until the first update. It
  // has to follow the assignments above, since the refresh skips references that are not set.
  p->lateUpdate();
  return p;
}

std::string clockText(int64_t seconds) {
  // A wait that has already run out reads 0:00:00 rather than showing negative parts.
  if (seconds < 0) seconds = 0;
  char buf[32];
  // Hours are not wrapped into days: 93784 seconds gives 26:03:04. Even the largest 64-bit count
  // fits the buffer.
  std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return buf;
}

void describe_DailyRewardPanel() {
  describe<DailyRewardPanel>("DailyRewardPanel")
      .field<&DailyRewardPanel::dayImages>("dayImages")
      .field<&DailyRewardPanel::dayTexts>("dayTexts")
      .field<&DailyRewardPanel::claimButton>("claimButton")
      .field<&DailyRewardPanel::claimText>("claimText")
      .field<&DailyRewardPanel::timedButton>("timedButton")
      .field<&DailyRewardPanel::timedText>("timedText")
      .field<&DailyRewardPanel::dayColor>("dayColor")
      .field<&DailyRewardPanel::todayColor>("todayColor")
      .field<&DailyRewardPanel::takenColor>("takenColor")
      .field<&DailyRewardPanel::dayTextColor>("dayTextColor")
      .field<&DailyRewardPanel::todayTextColor>("todayTextColor")
      .op("Claim", &DailyRewardPanel::Claim)
      .op("ClaimTimed", &DailyRewardPanel::ClaimTimed);
}

}  // namespace orca
