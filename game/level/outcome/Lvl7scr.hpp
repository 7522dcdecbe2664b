// The dance game: every four seconds, after a first three, one of four moves is cued by lighting
// its button; pressing the cued move scores, any other costs a life. Ten points win, no lives
// left loses.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

class Lvl7scr : public orca::Component {
 public:
  static constexpr float kFirstCue = 3.0f;
  static constexpr float kCueEvery = 4.0f;
  static constexpr int kWinningScore = 10;

  std::vector<orca::Ref<orca::Image>> buttons;
  std::vector<orca::Ref<orca::Text>> livesnscore;
  int lives = 3;
  int score = 0;
  bool canpress = false;
  int currentval = 0;
  bool runonce = false;

  void start() override;
  void update() override;

  // The repeating cue, and the four dance buttons.
  void cue();
  void dance0();
  void dance1();
  void dance2();
  void dance3();

 private:
  void dance(int move);
};

void describe_Lvl7scr();

}  // namespace game
