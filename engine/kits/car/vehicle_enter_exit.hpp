// Getting into and out of a vehicle. The "Act" message (with the rider's path, or none for the
// object tagged "Player") seats the rider when the vehicle is free and lets them out when it is
// taken. While ridden the vehicle carries the tag "PlayerVehicle". Either the rider sits at
// `seat` (hidden when `hideRider`), or with `followRider` the vehicle hangs on the rider at
// `seat`'s offset and goes where they go (a harness, a towed sled). Each change is reported with
// the configured task name to the listener the game registers.
#pragma once
#include <functional>
#include <string>

#include "engine/core/engine.hpp"

namespace orca {

class Collider;

enum class RideState { onFoot = 0, onRide = 1 };

class VehicleEnterExit : public Component {
 public:
  std::string sitInTaskName;
  std::string getOutTaskName;
  Ref<GameObject> seat;
  Ref<GameObject> exitPoint;
  bool hideRider = true;
  bool followRider = false;
  bool boardOnTouch = false;         // a touch of the rider seats them without "Act"
  std::string riderTagWhileRiding;   // empty: the rider keeps their tag
  RideState PlayerCurrentState = RideState::onFoot;

  void awake() override;
  void onTriggerEnter(Collider& other) override;

  void Act(std::string riderPath);
  void SitIn(GameObject& rider);
  void GetOut();

  GameObject* rider() const { return rider_.get(); }

  struct Change {
    RideState state;
    std::string taskName;
    GameObject* vehicle;
    GameObject* rider;
  };
  using Listener = std::function<void(const Change&)>;
  static void setListener(Listener listener);

 private:
  Ref<GameObject> rider_;
  std::string vehicleTag_;
  std::string riderTag_;
  Transform* vehicleParent_ = nullptr;
  static Listener& listener();
  void report(RideState state, const std::string& task);
};

void describe_VehicleEnterExit();
void describe_RideState();

}  // namespace orca
