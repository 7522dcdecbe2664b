/*
 * Each button handler names one animator state and leaves the rest to playAll, which starts that
 * state on the four animators in turn. The component keeps no record of the current state, so
 * handlers can be called in any order and pressing the same button again starts its state afresh.
 */
#include "game/creatures/ButtonClick.hpp"

#include "engine/reflect/describe.hpp"

namespace game {
namespace {
// Three loops in: a looping state plays on, a one-shot shows its end pose.
constexpr float kPlayedIn = 3.0f;
}  // namespace

void ButtonClick::playAll(std::string_view state, float normalizedTime) {
  anim->play(state, -1, normalizedTime);
  anim2->play(state, -1, normalizedTime);
  anim3->play(state, -1, normalizedTime);
  anim4->play(state, -1, normalizedTime);
}

void ButtonClick::Run() { playAll("Run", kPlayedIn); }
// Idle alone enters at the beginning of its state. The others enter at 3.0 state lengths, so a
// two-second state begins as if six seconds had already passed.
void ButtonClick::Idle() { playAll("Idle", 0.0f); }
void ButtonClick::Sit() { playAll("Sit", kPlayedIn); }
void ButtonClick::Walk() { playAll("Walk", kPlayedIn); }
void ButtonClick::Eat() { playAll("Eat", kPlayedIn); }
void ButtonClick::Sleep() { playAll("Sleep", kPlayedIn); }
void ButtonClick::Barking() { playAll("Barking", kPlayedIn); }
void ButtonClick::Play() { playAll("Play", kPlayedIn); }
void ButtonClick::Jump() { playAll("Jump", kPlayedIn); }

void describe_ButtonClick() {
  using B = ButtonClick;
  orca::describe<B>("ButtonClick")
      .field<&B::anim>("anim")
      .field<&B::anim2>("anim2")
      .field<&B::anim3>("anim3")
      .field<&B::anim4>("anim4")
      .op("Run", &B::Run)
      .op("Idle", &B::Idle)
      .op("Sit", &B::Sit)
      .op("Walk", &B::Walk)
      .op("Eat", &B::Eat)
      .op("Sleep", &B::Sleep)
      .op("Barking", &B::Barking)
      .op("Play", &B::Play)
      .op("Jump", &B::Jump);
}

}  // namespace game
