/*
 * Places a target object at a fixed stop, then moves towards it by a bounded step each frame.
 */
#include "game/props/elevator.hpp"

#include "engine/core/math.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void elevator::start() {
  if (!uppos) uppos = orca::engine().createObject(gameObject().name + " upper stop");
  // An assigned stop is moved here too, so its placement in the scene doesn't count.
  uppos->transform().setPosition(kUpperStop);
}

void elevator::update() {
  orca::Transform& t = transform();
  // At 0.02 s a frame the step is 0.04; moveTowards doesn't overshoot, so the lift settles on the
  // stop.
  float step = 2.0f * orca::engine().time.deltaTime;
  t.setPosition(orca::math::moveTowards(t.position(), uppos->transform().position(), step));
}

void describe_elevator() {
  orca::describe<elevator>("elevator").field<&elevator::uppos>("uppos").field<&elevator::downpos>("downpos");
}

}  // namespace game
