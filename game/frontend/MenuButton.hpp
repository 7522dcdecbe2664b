// A button that loads the scene it names; while Escape (the back key) is held, it quits the game.
#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace game {

class MenuButton : public orca::Component {
 public:
  std::string SceneName;

  void update() override;

  // Bound to the button: loads `SceneName`.
  void ButtonClick();
};

void describe_MenuButton();

}  // namespace game
