#include "game/level/outcome/gogles.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/services/drunk_effect.hpp"

namespace game {

gogles* gogles::instance = nullptr;

void gogles::start() {
  instance = this;
  canv->setActive(true);
  goglebtn->interactable = true;
  startSequence(intrectbtn());
}

// One cooling cycle at a time: a new one starts only once the last has made the button usable
// again, so the button keeps its rhythm instead of flickering.
void gogles::update() {
  if (!cycling_ && goglebtn->interactable) startSequence(intrectbtn());
}

orca::Co gogles::intrectbtn() {
  cycling_ = true;
  goglebtn->interactable = true;
  co_await orca::waitSeconds(kUsable);
  goglebtn->interactable = false;
  co_await orca::waitSeconds(kCooldown);
  goglebtn->interactable = true;
  cycling_ = false;
}

void gogles::gogle() {
  goglebtn->interactable = false;
  startSequence(dunkmod());
}

orca::Co gogles::dunkmod() {
  orca::CameraEffects::setDrunk(true);
  myparticle->setActive(true);
  co_await orca::waitSeconds(kWorn);
  myparticle->setActive(false);
  orca::CameraEffects::setDrunk(false);
}

void describe_gogles() {
  orca::describe<gogles>("gogles")
      .instance(&gogles::instance)
      .field<&gogles::canv>("canv")
      .field<&gogles::goglebtn>("goglebtn")
      .field<&gogles::myparticle>("myparticle")
      .op("gogle", &gogles::gogle);
}

}  // namespace game
