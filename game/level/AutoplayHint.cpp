/*
 * Finds the next place by looking at what is shown right now, so it keeps no progress of its own.
 */
#include "game/level/AutoplayHint.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

orca::GameObject* AutoplayHint::next() const {
  // Order decides: if the first place is hidden and the next two are shown, the second is
  // returned.
  for (auto& place : route)
    if (place && place->activeInHierarchy()) return place.get();
  return nullptr;
}

void describe_AutoplayHint() {
  orca::describe<AutoplayHint>("AutoplayHint")
      .field<&AutoplayHint::route>("route")
      .field<&AutoplayHint::tap>("tap")
      .field<&AutoplayHint::tapInterval>("tapInterval")
      .field<&AutoplayHint::avoid>("avoid")
      .field<&AutoplayHint::avoidRadius>("avoidRadius")
      .field<&AutoplayHint::depth>("depth");
}

}  // namespace game
