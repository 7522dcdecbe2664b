/*
 * Polls the key in update() and loads on a click. SceneName is read at the click, so it must name
 * a scene by then.
 */
#include "game/frontend/MenuButton.hpp"

#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void MenuButton::update() {
  if (orca::Input::getKey(orca::KeyCode::Escape)) orca::engine().quit();
}

void MenuButton::ButtonClick() { orca::engine().loadScene(SceneName); }

void describe_MenuButton() {
  orca::describe<MenuButton>("MenuButton")
      .field<&MenuButton::SceneName>("SceneName")
      .op("ButtonClick", &MenuButton::ButtonClick);
}

}  // namespace game
