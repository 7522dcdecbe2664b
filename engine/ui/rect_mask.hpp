// Clips what is drawn below it to its own rectangle, and stops pointer hits outside it.
#pragma once
#include "engine/core/component.hpp"

namespace orca {

class RectMask2D : public Component {
 public:
  RectMask2D();
};

}  // namespace orca
