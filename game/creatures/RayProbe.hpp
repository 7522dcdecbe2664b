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

// Switches the button on an object on or off, with its moving component `Mover`; its parts are
// looked up again only when the object changes or one of them has gone (a probe switches its
// button every frame).
template <class Mover>
class ButtonSwitch {
 public:
  void set(orca::GameObject& button, bool on) {
    if (&button != of_.get() || !image_ || !button_ || !mover_) {
      of_ = &button;
      image_ = &orca::must(button.getComponent<orca::Image>());
      button_ = &orca::must(button.getComponent<orca::Button>());
      mover_ = &orca::must(button.getComponent<Mover>());
    }
    image_->setEnabled(on);
    button_->setEnabled(on);
    button_->interactable = on;
    mover_->setEnabled(on);
  }

 private:
  orca::Ref<orca::GameObject> of_;
  orca::Ref<orca::Image> image_;
  orca::Ref<orca::Button> button_;
  orca::Ref<Mover> mover_;
};

}  // namespace game::probe
