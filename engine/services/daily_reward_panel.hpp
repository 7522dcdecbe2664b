// The daily-reward panel: the calendar's prizes with the days already taken in this round and
// today's marked, a button that claims today's prize, and one that claims the timed prize,
// each telling how long until it comes back. The claims go through the daily rewards, which
// credit the coin balance (only when it exists). `create` builds the standard panel; a scene
// may lay out its own and fill in the references.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace orca {

class Button;
class Image;
class Text;

class DailyRewardPanel : public Component {
 public:
  std::vector<Ref<Image>> dayImages;  // one per calendar day, in order
  std::vector<Ref<Text>> dayTexts;
  Ref<Button> claimButton;
  Ref<Text> claimText;
  Ref<Button> timedButton;
  Ref<Text> timedText;
  Color dayColor{0.16f, 0.24f, 0.40f, 1};
  Color todayColor{0.98f, 0.75f, 0.20f, 1};
  Color takenColor{0.30f, 0.55f, 0.35f, 1};
  Color dayTextColor{0.92f, 0.96f, 1.0f, 0.9f};   // the day's text on the day and taken colours
  Color todayTextColor{0.10f, 0.10f, 0.16f, 1};   // ... and on today's

  void lateUpdate() override;

  // Claims today's prize, when it can be claimed.
  void Claim();
  // Claims the timed prize, when it can be claimed.
  void ClaimTimed();

  // The standard panel (1400 × 820 canvas units, centred in `parent`), wired to its buttons.
  static DailyRewardPanel* create(GameObject* parent);

 private:
  void showCalendar();
  void showButtons();
};

// "3:04:05" for seconds left.
std::string clockText(int64_t seconds);

void describe_DailyRewardPanel();

}  // namespace orca
