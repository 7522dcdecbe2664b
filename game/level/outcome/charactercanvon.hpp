// The home's wardrobe: `shopbtn` opens the selection canvas and pauses the game with the
// controls hidden; `slectbtnfn` closes it and plays on.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class charactercanvon : public orca::Component {
 public:
  orca::Ref<orca::GameObject> selectioncanvas;

  void shopbtn();
  void slectbtnfn();
};

void describe_charactercanvon();

}  // namespace game
