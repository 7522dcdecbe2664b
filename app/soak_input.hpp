// The soak's random player: each call picks what to do in the coming frames — tap a button
// on screen, drag across the screen, press a key the game knows, hold a swimming axis — from
// its own random sequence, so a seed replays the same choices.
#pragma once
#include <cstdint>
#include <memory>
#include <random>

#include "app/scenario_io.hpp"

namespace app {

class SoakInput {
 public:
  SoakInput(orca::Engine& engine, uint32_t seed);
  // Call once a frame before the step.
  void act();

 private:
  void tapSomething();
  void drag();
  void pressKey();
  void holdAxis();
  orca::vec2 somewhere();

  orca::Engine& engine_;
  std::mt19937 rng_;
  std::unique_ptr<ScenarioInput> input_;
  std::unique_ptr<ScenarioUi> ui_;
  int busy_ = 0;               // frames until the next choice
  int dragFrames_ = 0;         // frames left in a drag
  orca::vec2 dragAt_{0}, dragStep_{0};
  bool pointerDown_ = false;
};

}  // namespace app
