#include "game/combat/SetEnemyHealth.hpp"

#include "engine/kits/combat/status.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

// A slider with no status above it is a fault of the scene: the missing status is reported.
void SetEnemyHealth::update() {
  orca::Status& status = orca::must(gameObject().getComponentInParent<orca::Status>());
  slider->setValue(status.health);
}

void describe_SetEnemyHealth() {
  orca::describe<SetEnemyHealth>("SetEnemyHealth").field<&SetEnemyHealth::slider>("slider");
}

}  // namespace game
