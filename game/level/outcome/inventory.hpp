// The night adventure's pick-up panel: each pick-up button takes an item into the player's hands
// and reports its task ("1" key, "3" spear, "5" axe, "7" first aid, "9" fuse, "11" the old bowl,
// "12" the bowl set down, then a short scene with the controls hidden); the torch battery drains.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"

namespace game {

class inventory : public orca::Component {
 public:
  static inventory* instamce;
  static constexpr float kDrain = 0.000005f;

  orca::Ref<orca::Image> battery;
  orca::Ref<orca::GameObject> keyinhand;
  orca::Ref<orca::GameObject> spearinhand;
  orca::Ref<orca::GameObject> axeinhand;
  orca::Ref<orca::GameObject> firstaidinhand;
  orca::Ref<orca::GameObject> fuseinhand;
  orca::Ref<orca::GameObject> bloodbowlinhand;
  orca::Ref<orca::GameObject> cutscene;
  float waittime = 3;

  void awake() override;
  void update() override;

  void pickkey();
  void pickspear();
  void pickaxe();
  void pickfirstaid();
  void pickfuse();
  void pickbloodbowl();
  void dropbloodbowl();

 private:
  void pick(const orca::Ref<orca::GameObject>& inHand, const char* task);
  orca::Co bowlScene();
};

void describe_inventory();

}  // namespace game
