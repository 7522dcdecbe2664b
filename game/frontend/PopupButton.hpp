// Opens a popup: its button activates `popup` (which closes itself, with an `exit` on it).
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class PopupButton : public orca::Component {
 public:
  orca::Ref<orca::GameObject> popup;

  // Bound to the button.
  void Open();
};

void describe_PopupButton();

}  // namespace game
