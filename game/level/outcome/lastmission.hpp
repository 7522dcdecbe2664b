// The night adventure's end: with the last item in hand the button shows at the meeting place;
// pressing it swaps the friends' figures, plays a short scene with the controls hidden, and wins
// the level with the task "13".
#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace game {

class lastmission : public orca::Component {
 public:
  orca::Ref<orca::GameObject> lastitem;
  orca::Ref<orca::GameObject> lastbtn;
  std::vector<orca::Ref<orca::GameObject>> bro;  // [0] waiting, [1] found
  orca::Ref<orca::GameObject> cutscene;
  float waittime = 3;

  void onTriggerEnter(orca::Collider& other) override;

  void lastbtnn();

 private:
  orca::Co ending();
};

void describe_lastmission();

}  // namespace game
