// Lays its active children out in a row, left to right from its left edge, each at its own
// width with `spacing` between them, centred vertically: a row that code fills at run time
// (a shop's items) needs no hand-placed positions.
#pragma once
#include "engine/core/component.hpp"

namespace orca {

class HorizontalLayoutGroup : public Component {
 public:
  float paddingLeft = 0;
  float spacing = 0;

  void start() override;
  void update() override;

  // Places the children now.
  void layout();
};

}  // namespace orca
