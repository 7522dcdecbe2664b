// The rate popup's slider: a rating above 3 offers the rate-us button, 3 or less the feedback form.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/slider.hpp"

namespace game {

class barManager : public orca::Component {
 public:
  orca::Ref<orca::Slider> slider;
  orca::Ref<orca::GameObject> RateusButton;
  orca::Ref<orca::GameObject> FeedBack;

  // Bound to the slider's value change.
  void FillValue();
};

void describe_barManager();

}  // namespace game
