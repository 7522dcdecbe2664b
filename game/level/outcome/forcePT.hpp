// The exercise drill: an exercise button starts the trainees on it and arms the reaction
// buttons, one at a time at random; each tap on an armed button scores 10, and 100 wins.
#pragma once
#include <array>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game {

class forcePT : public orca::Component {
 public:
  static constexpr int kPoints = 10;
  static constexpr int kWinningScore = 100;
  static constexpr float kRest = 4.0f;    // between two armings
  static constexpr float kWindow = 2.0f;  // how long a button stays armed

  std::vector<orca::Ref<orca::GameObject>> trainees;
  std::vector<orca::Ref<orca::Button>> btns;
  std::vector<orca::Ref<orca::GameObject>> drillbtns;
  orca::Ref<orca::Text> score;
  int scorevalue = 0;

  void start() override;
  void update() override;

  void situpss();
  void pushups();
  void circless();
  void bellys();
  // A reaction button's tap; `index` is its place in `btns`.
  void clickk(int index);

 private:
  void exercise(const char* trigger);
  orca::Co arming();
  std::array<bool, 4> armed_{};
  bool running_ = false;
  bool won_ = false;
};

void describe_forcePT();

}  // namespace game
