// Walks and turns its object for scripted events, every physics step: towards a destination
// (directly or through its character controller) and to face an object; on arrival it can stop,
// send itself a message, and tells the event step that set it up, once.
#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/kits/events/EventStep.hpp"

namespace game {

class MovingLookingEvent : public orca::Component {
 public:
  orca::vec3 destinationPosition{0};
  orca::Ref<orca::GameObject> destinationObject;
  float moveSpeed = 5;
  orca::vec3 lookToRotation{0};
  orca::Ref<orca::GameObject> lookAtObject;
  float lookSpeed = 5;
  bool onMoving = false;
  bool onLooking = false;
  bool useCharacterController = false;
  bool lockYAngle = false;
  float reachDistance = 0.1f;
  std::string sendMsgWhenReact;
  bool stopWhenReach = false;
  bool stopSending = false;
  orca::Ref<orca::EventStep> source;

  void fixedUpdate() override;

  void MoveTowardsTarget(orca::vec3 target);
  // Set up by a move-and-look event step (the step's path).
  void StartEventMove(std::string stepPath);

 private:
  void look(float dt);
  void arrive();
};

void describe_MovingLookingEvent();

}  // namespace game
