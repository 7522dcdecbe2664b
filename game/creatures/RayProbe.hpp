// What the up and down ray probes share: the probe ray and switching an on-screen button (its
// image, its button, its interactable flag and its moving component) off and on.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace game::probe {

// Whether a ray from `origin` along `direction`, `distance` units long, meets a collider on the
// layers of `layerMask`; a ray of no length meets nothing. A hit shows in the physics debug view.
bool hits(orca::vec3 origin, orca::vec3 direction, int distance, int layerMask);

// Switches the button on `button` on or off, with its moving component `Mover`.
template <class Mover>
void switchButton(orca::GameObject& button, bool on) {
  orca::must(button.getComponent<orca::Image>()).setEnabled(on);
  orca::Button& b = orca::must(button.getComponent<orca::Button>());
  b.setEnabled(on);
  b.interactable = on;
  orca::must(button.getComponent<Mover>()).setEnabled(on);
}

}  // namespace game::probe
