/*
 * Switches between two objects from the slider's value; both are set on every call, so they get
 * opposite states. A value of 3.0 shows FeedBack, 3.1 RateusButton.
 */
#include "game/ui/barManager.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void barManager::FillValue() {
  const bool good = slider->value() > 3.0f;
  RateusButton->setActive(good);
  FeedBack->setActive(!good);
}

void describe_barManager() {
  orca::describe<barManager>("barManager")
      .field<&barManager::slider>("slider")
      .field<&barManager::RateusButton>("RateusButton")
      .field<&barManager::FeedBack>("FeedBack")
      .op("FillValue", &barManager::FillValue);
}

}  // namespace game
