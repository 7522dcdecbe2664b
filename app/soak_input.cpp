/*
 * Plays random input from one seeded generator, one act() call per frame. act() first carries on a
 * gesture under way, then counts busy_ down and picks the next action when it runs out.
 * tapSomething() and drag() only press the pointer; later act() calls move and release it through
 * shared state. Adding or reordering a draw from rng_ changes what follows for the same seed.
 */
#include "app/soak_input.hpp"

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/selectable.hpp"

namespace app {

namespace {

// Keys the game answers: swimming, rising and diving, biting, tipping, pause, back, confirm.
const char* const kKeys[] = {"W", "A", "S", "D", "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Space",
                             "LeftShift", "LeftControl", "U", "N", "P", "Escape", "Backspace", "Return"};
const char* const kAxes[] = {"Horizontal", "Vertical"};

}  // namespace

SoakInput::SoakInput(orca::Engine& engine, uint32_t seed)
    : engine_(engine), rng_(seed), input_(makeScenarioInput(engine)), ui_(makeScenarioUi(engine)) {}

void SoakInput::act() {
  // Tested before the move below, so a drag's last move and its release fall in separate calls,
  // and a tap is released one call after its press.
  if (pointerDown_ && dragFrames_ == 0) {  // the end of a tap or a drag
    input_->pointer(ScenarioInput::Pointer::Up, dragAt_);
    pointerDown_ = false;
  }
  if (dragFrames_ > 0) {
    --dragFrames_;
    dragAt_ += dragStep_;
    input_->pointer(ScenarioInput::Pointer::Move, dragAt_);
  }
  // With busy_ at 2, two calls return here and the third chooses. A drag may outlast this wait; a
  // tap or drag picked meanwhile does nothing.
  if (busy_-- > 0) return;
  busy_ = std::uniform_int_distribution<int>(2, 30)(rng_);
  switch (std::uniform_int_distribution<int>(0, 9)(rng_)) {
    case 0: case 1: case 2: case 3: tapSomething(); break;
    case 4: case 5: drag(); break;
    case 6: case 7: pressKey(); break;
    default: holdAxis(); break;
  }
}

void SoakInput::tapSomething() {
  if (pointerDown_) return;
  std::vector<orca::GameObject*> shown;
  for (orca::Selectable* s : orca::Selectable::all())
    if (s->isInteractable()) shown.push_back(&s->gameObject());
  std::string error;
  std::optional<orca::vec2> at;
  // With nothing interactable, or no centre found, the tap lands at a random point.
  if (!shown.empty()) at = ui_->centreOf(*shown[std::uniform_int_distribution<size_t>(0, shown.size() - 1)(rng_)], error);
  dragAt_ = at.value_or(somewhere());
  input_->pointer(ScenarioInput::Pointer::Down, dragAt_);
  pointerDown_ = true;
  dragFrames_ = 0;
}

void SoakInput::drag() {
  if (pointerDown_) return;
  dragAt_ = somewhere();
  dragFrames_ = std::uniform_int_distribution<int>(3, 20)(rng_);
  // From x 100 to 400 in 10 frames is 30 a move.
  dragStep_ = (somewhere() - dragAt_) / static_cast<float>(dragFrames_);
  input_->pointer(ScenarioInput::Pointer::Down, dragAt_);
  pointerDown_ = true;
}

void SoakInput::pressKey() {
  std::string error;
  input_->tap(kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(rng_)], error);
}

void SoakInput::holdAxis() {
  const char* axis = kAxes[std::uniform_int_distribution<size_t>(0, std::size(kAxes) - 1)(rng_)];
  input_->axis(axis, std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng_));
}

orca::vec2 SoakInput::somewhere() {
  // At least 1, so the ranges below stay valid for a zero or negative size.
  const float w = static_cast<float>(std::max(engine_.screen.width, 1));
  const float h = static_cast<float>(std::max(engine_.screen.height, 1));
  return {std::uniform_real_distribution<float>(0, w)(rng_), std::uniform_real_distribution<float>(0, h)(rng_)};
}

}  // namespace app
