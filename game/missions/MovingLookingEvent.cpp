/*
 * Moves and turns an object in fixed steps until it is within reachDistance of its goal.
 * StartEventMove takes the goal and the object to face from an event step, fixedUpdate drives
 * both, and arrive reports back to that step through source. The onMoving and onLooking flags work
 * independently, so it can face something while standing still.
 */
#include "game/missions/MovingLookingEvent.hpp"

#include "engine/core/log.hpp"
#include "engine/kits/events/EventMoveLook.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void MovingLookingEvent::fixedUpdate() {
  const float dt = orca::engine().time.deltaTime;
  if (onLooking) look(dt);
  if (!onMoving) return;
  // Read again on each step, so a moving destination is followed.
  if (destinationObject) destinationPosition = destinationObject->transform().position();
  if (useCharacterController) {
    MoveTowardsTarget(destinationPosition);
    return;
  }
  orca::Transform& self = transform();
  const float distance = glm::distance(self.position(), destinationPosition);
  if (distance >= reachDistance) self.setPosition(orca::math::moveTowards(self.position(), destinationPosition, moveSpeed * dt));
  // Uses the distance from before the move: from 0.15 away with a reach of 0.1, a step of 0.1 gets
  // there, but arrival counts on the next step.
  if (distance <= reachDistance) arrive();
}

void MovingLookingEvent::look(float dt) {
  orca::vec3 way = lookAtObject->transform().position() - transform().position();
  if (lockYAngle) way.y = 0;
  if (glm::dot(way, way) < 1e-10f) return;
  orca::quat goal = orca::math::lookRotation(glm::normalize(way));
  // Covers a share of the remaining angle, so the turn eases out: lookSpeed 5 and a 0.02 s step
  // give a tenth each time.
  transform().setRotation(orca::math::slerp(transform().rotation(), goal, dt * lookSpeed));
}

void MovingLookingEvent::MoveTowardsTarget(orca::vec3 target) {
  const orca::vec3 way = target - transform().position();
  if (glm::length(way) > reachDistance) {
    orca::must(gameObject().getComponent<orca::CharacterController>())
        .move(glm::normalize(way) * moveSpeed * orca::engine().time.deltaTime);
    return;
  }
  arrive();
}

// Without stopWhenReach, onMoving stays true and this runs on every step within reach, sending the
// message each time; source is still told just once.
void MovingLookingEvent::arrive() {
  if (stopWhenReach) {
    onMoving = false;
    onLooking = false;
  }
  if (!sendMsgWhenReact.empty()) gameObject().sendMessage(sendMsgWhenReact);
  if (source && !stopSending) {
    // Set before the call, because a next step that calls StartEventMove here clears the flag
    // again, and setting it afterwards would undo that.
    stopSending = true;
    source->GoToNextEvent();
  }
}

// A path without a move step leaves the current movement as it was.
void MovingLookingEvent::StartEventMove(std::string stepPath) {
  orca::GameObject* step = orca::engine().find(stepPath);
  auto* move = step ? step->getComponent<orca::EventMoveLook>() : nullptr;
  if (!move) {
    orca::log("MovingLookingEvent: no move step at " + stepPath);
    return;
  }
  source = move;
  stopSending = false;
  destinationObject = move->destination;
  lookAtObject = move->lookAt;
  onMoving = static_cast<bool>(destinationObject);
  onLooking = static_cast<bool>(lookAtObject);
}

void describe_MovingLookingEvent() {
  using M = MovingLookingEvent;
  orca::describe<M>("MovingLookingEvent")
      .field<&M::destinationPosition>("destinationPosition")
      .field<&M::destinationObject>("destinationObject")
      .field<&M::moveSpeed>("moveSpeed")
      .field<&M::lookToRotation>("lookToRotation")
      .field<&M::lookAtObject>("lookAtObject")
      .field<&M::lookSpeed>("lookSpeed")
      .field<&M::onMoving>("onMoving")
      .field<&M::onLooking>("onLooking")
      .field<&M::useCharacterController>("useCharacterController")
      .field<&M::lockYAngle>("lockYAngle")
      .field<&M::reachDistance>("reachDistance")
      .field<&M::sendMsgWhenReact>("sendMsgWhenReact")
      .field<&M::stopWhenReach>("stopWhenReach")
      .field<&M::stopSending>("stopSending")
      .field<&M::source>("source")
      .op("StartEventMove", &M::StartEventMove);
}

}  // namespace game
