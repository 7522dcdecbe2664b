/*
 * Moves a rider and a vehicle between the onFoot and onRide states. Act() and onTriggerEnter()
 * lead to SitIn(), which saves the rider's tag, and the vehicle's parent when it follows the
 * rider; GetOut() uses these to undo the change. rider_ marks the vehicle as taken. Both changes
 * end in report(), which logs and calls the one listener shared by all vehicles.
 */
#include "engine/kits/car/vehicle_enter_exit.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

VehicleEnterExit::Listener& VehicleEnterExit::listener() {
  static Listener l;
  return l;
}

void VehicleEnterExit::setListener(Listener l) { listener() = std::move(l); }

// Kept from before any ride, because SitIn() overwrites the tag and GetOut() must put it back.
void VehicleEnterExit::awake() { vehicleTag_ = gameObject().tag; }

void VehicleEnterExit::onTriggerEnter(Collider& other) {
  if (boardOnTouch && !rider_ && other.gameObject().compareTag("Player")) SitIn(other.gameObject());
}

void VehicleEnterExit::Act(std::string riderPath) {
  if (rider_) {
    GetOut();
    return;
  }
  GameObject* who = riderPath.empty() ? engine().findWithTag("Player") : engine().find(riderPath);
  if (!who) {
    log("VehicleEnterExit: no rider '" + riderPath + "' for " + gameObject().name);
    return;
  }
  SitIn(*who);
}

void VehicleEnterExit::SitIn(GameObject& who) {
  rider_ = &who;
  // Must be saved before the tag is replaced below, or GetOut() would restore the riding tag.
  riderTag_ = who.tag;
  gameObject().tag = "PlayerVehicle";
  if (!riderTagWhileRiding.empty()) who.tag = riderTagWhileRiding;
  Transform* at = seat ? &seat->transform() : &transform();
  if (followRider) {
    // The old parent is remembered so that GetOut() can hang the vehicle back where it was.
    vehicleParent_ = transform().parent();
    transform().setParent(&who.transform());
    // Uses the seat's local position as the vehicle's offset from the rider; without a seat the
    // offset is zero.
    transform().setLocalPosition(seat ? seat->transform().localPosition() : vec3(0));
    transform().setLocalRotation(quat(1, 0, 0, 0));
  } else {
    who.transform().setPositionAndRotation(at->position(), at->rotation());
    if (hideRider) who.setActive(false);
  }
  PlayerCurrentState = RideState::onRide;
  report(RideState::onRide, sitInTaskName);
}

void VehicleEnterExit::GetOut() {
  // Nobody is riding, so there is no state to undo and nothing to report.
  if (!rider_) return;
  GameObject& who = *rider_;
  if (followRider) transform().setParent(vehicleParent_);
  if (exitPoint) who.transform().setPositionAndRotation(exitPoint->transform().position(), exitPoint->transform().rotation());
  // Runs whether or not the rider was hidden, after the move, so a hidden rider reappears at the
  // exit point.
  who.setActive(true);
  who.tag = riderTag_;
  gameObject().tag = vehicleTag_;
  // Cleared before report(), so the listener gets a null rider for getting out, while for sitting
  // in it gets the rider.
  rider_ = nullptr;
  PlayerCurrentState = RideState::onFoot;
  report(RideState::onFoot, getOutTaskName);
}

void VehicleEnterExit::report(RideState state, const std::string& task) {
  log(std::string(state == RideState::onRide ? "sit in " : "get out ") + gameObject().name);
  if (listener()) listener()({state, task, &gameObject(), rider_ ? rider_.get() : nullptr});
}

void describe_RideState() { describeEnum<RideState>("RideState", {{"onFoot", 0}, {"onRide", 1}}); }

void describe_VehicleEnterExit() {
  using V = VehicleEnterExit;
  describe<V>("VehicleEnterExit")
      .field<&V::sitInTaskName>("sitInTaskName")
      .field<&V::getOutTaskName>("getOutTaskName")
      .field<&V::seat>("seat")
      .field<&V::exitPoint>("exitPoint")
      .field<&V::hideRider>("hideRider")
      .field<&V::followRider>("followRider")
      .field<&V::boardOnTouch>("boardOnTouch")
      .field<&V::riderTagWhileRiding>("riderTagWhileRiding")
      .field<&V::PlayerCurrentState>("PlayerCurrentState")
      .op("Act", &V::Act)
      .op("GetOut", &V::GetOut);
}

}  // namespace orca
