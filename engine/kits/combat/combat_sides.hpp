// Who fights whom: the player's side ("Player", "Ally") against "Enemy"; the game's hook that
// says whether the fight is running (the kit's AI and controllers stand still otherwise); and
// the nearest living fighter of the other side.
#pragma once
#include <functional>
#include <string_view>

#include "engine/core/math.hpp"

namespace orca {

class Status;
class GameObject;

namespace combat {

// True when a projectile of the side `shooterTag` hurts an object tagged `targetTag`.
bool opposes(std::string_view shooterTag, std::string_view targetTag);
// The side a fighter tagged `tag` shoots for: allies shoot as the player.
std::string_view sideOf(std::string_view tag);

// The game registers whether the fight runs (its level is in play); unset means always.
void setPlayCheck(std::function<bool()> check);
bool playing();

// The nearest living fighter within `range` of `from` that a shot of the side `shooterTag` hurts.
Status* nearestOpponent(vec3 from, std::string_view shooterTag, float range);

// Moves a fighter by `delta` (its character controller slides along what it meets).
void moveFighter(GameObject& self, vec3 delta);

// Turns `self` about its up axis towards `target` by at most `degrees`.
void turnTowards(GameObject& self, vec3 target, float degrees);

}  // namespace combat
}  // namespace orca
