// The teacher's talk before the quiz: twelve seconds in, the teacher stops, the quiz appears and
// the camera's start cutscene runs.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class Lvl3scr : public orca::Component {
 public:
  orca::Ref<orca::GameObject> quizgame;
  orca::Ref<orca::GameObject> teacher;
  orca::Ref<orca::GameObject> cam;

  void start() override;

 private:
  orca::Co talk();
};

void describe_Lvl3scr();

}  // namespace game
