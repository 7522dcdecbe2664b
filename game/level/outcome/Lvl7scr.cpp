/*
 * Runs the cue game from two sides: a repeating timer picks a move and opens it for one answer,
 * while the button ops feed `dance`, which settles that answer into `score` or `lives`. `update`
 * polls those totals each frame and ends the game once. `canpress` links the two sides, and
 * `runonce` guards the ending.
 */
#include "game/level/outcome/Lvl7scr.hpp"

#include "engine/core/random.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/canvas.hpp"
#include "game/level/HUD_PopupManager.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void Lvl7scr::start() { invokeRepeating("cue", kFirstCue, kCueEvery); }

void Lvl7scr::update() {
  if (livesnscore.size() >= 2) {
    livesnscore[0]->text = std::to_string(lives);
    livesnscore[1]->text = std::to_string(score);
  }
  if (HUD_PopupManager::Instance) HUD_PopupManager::Instance->HUD->gameObject().setActive(false);
  // Tested only after the labels are written, so the totals that ended the game still reach the
  // screen.
  if (runonce) return;
  if (lives <= 0) {
    runonce = true;
    cancelInvoke("cue");
    story::fail();
  } else if (score >= kWinningScore) {
    runonce = true;
    cancelInvoke("cue");
    story::succeed();
  }
}

void Lvl7scr::cue() {
  currentval = orca::Random::range(0, 4);
  // Reopens input even if the last cue went unanswered; a missed cue costs no life.
  canpress = true;
  for (size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->color.a = static_cast<int>(i) == currentval ? 1.0f : 120.0f / 255.0f;
}

void Lvl7scr::dance(int move) {
  if (!canpress) return;
  // The first press uses up the cue, right or wrong, so mashing buttons can't score twice.
  canpress = false;
  if (move == currentval) {
    ++score;
    story::playCorrect();
  } else {
    --lives;
    story::playWrong();
  }
}

void Lvl7scr::dance0() { dance(0); }
void Lvl7scr::dance1() { dance(1); }
void Lvl7scr::dance2() { dance(2); }
void Lvl7scr::dance3() { dance(3); }

// The "cue" op has the same name as the strings in `start` and `update`; rename them together.
void describe_Lvl7scr() {
  orca::describe<Lvl7scr>("Lvl7scr")
      .field<&Lvl7scr::buttons>("buttons")
      .field<&Lvl7scr::livesnscore>("livesnscore")
      .field<&Lvl7scr::lives>("lives")
      .field<&Lvl7scr::score>("score")
      .field<&Lvl7scr::canpress>("canpress")
      .field<&Lvl7scr::currentval>("currentval")
      .field<&Lvl7scr::runonce>("runonce")
      .op("cue", &Lvl7scr::cue)
      .op("dance0", &Lvl7scr::dance0)
      .op("dance1", &Lvl7scr::dance1)
      .op("dance2", &Lvl7scr::dance2)
      .op("dance3", &Lvl7scr::dance3);
}

}  // namespace game
