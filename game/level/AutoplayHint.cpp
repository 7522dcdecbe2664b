#include "game/level/AutoplayHint.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

orca::GameObject* AutoplayHint::next(orca::vec3 from) {
  for (size_t i = passed_; i < route.size(); ++i) {
    orca::GameObject* place = route[i].get();
    if (!place || !place->activeInHierarchy()) continue;
    if (passWithin > 0 && glm::distance(place->transform().position(), from) < passWithin) {
      passed_ = i + 1;
      continue;
    }
    return place;
  }
  return nullptr;
}

void describe_AutoplayHint() {
  orca::describe<AutoplayHint>("AutoplayHint")
      .field<&AutoplayHint::route>("route")
      .field<&AutoplayHint::tap>("tap")
      .field<&AutoplayHint::tapInterval>("tapInterval")
      .field<&AutoplayHint::press>("press")
      .field<&AutoplayHint::avoid>("avoid")
      .field<&AutoplayHint::avoidRadius>("avoidRadius")
      .field<&AutoplayHint::depth>("depth")
      .field<&AutoplayHint::passWithin>("passWithin");
}

}  // namespace game
