// A fill bar stepped by buttons: each press fills or empties the image on its own object by one
// whole step, which the image's 0..1 range turns into full or empty.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class BarScript : public orca::Component {
 public:
  void barPllus();
  void barMinus();

 private:
  void step(float by);
};

void describe_BarScript();

}  // namespace game
