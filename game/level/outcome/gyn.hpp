// The gym routine: four exercise buttons fill the effort bar against its drain (the third one
// with a short fade as the weights come out), then the fifth starts a ten-second hold that wins
// when it runs out and loses when the player lets go.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

class gyn : public orca::Component {
 public:
  static constexpr float kStartFill = 0.3f;
  static constexpr float kDone = 0.95f;

  orca::Ref<orca::GameObject> myplayer;
  orca::Ref<orca::Image> Mask;
  orca::Ref<orca::GameObject> weighlong;
  orca::Ref<orca::GameObject> btn1;
  orca::Ref<orca::GameObject> btn;
  orca::Ref<orca::Text> timeText;
  float timeRemaining = 10;
  bool timerIsRunning = false;
  bool d = false;

  void start() override;
  void update() override;

  void gym1();
  void gym2();
  void gym3();
  void gym4();
  void gym5();
  void gym5fail();

 private:
  void exercise(const char* trigger);
  void runHold();
};

void describe_gyn();

}  // namespace game
