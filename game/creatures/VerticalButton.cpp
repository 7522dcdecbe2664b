/*
 * Pointer events set a held flag, and each update reads it to move the player.
 */
#include "game/creatures/VerticalButton.hpp"

#include "engine/core/log.hpp"

namespace game {

// Clears a hold left from before the component was disabled, so the player doesn't move on without
// a press.
void VerticalButton::onEnable() { pointerDown = false; }

void VerticalButton::start() { pointerDown = false; }

void VerticalButton::update() {
  if (pointerDown)
    player->transform().translate(orca::math::kUp * (direction_ * angle * orca::engine().time.deltaTime));
  orca::log(pointerDown ? "True" : "False");
}

void VerticalButton::onPointerDown(orca::PointerEvent&) {
  pointerDown = true;
  orca::log("Enter");
}

void VerticalButton::onPointerUp(orca::PointerEvent&) { pointerDown = false; }

}  // namespace game
