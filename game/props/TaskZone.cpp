/*
 * Reports one named objective to the level manager on the first trigger entry whose tag matches.
 */
#include "game/props/TaskZone.hpp"

#include "engine/physics/collider.hpp"
#include "engine/reflect/describe.hpp"
#include "game/level/LevelManager.hpp"

namespace game {

void TaskZone::onTriggerEnter(orca::Collider& other) {
  if (done_ || !other.gameObject().compareTag(tagName)) return;
  // Set before the report, so a further entry can't complete the task twice.
  done_ = true;
  orca::must(LevelManager::instance).TaskCompleted(ObjectiveName);
}

void describe_TaskZone() {
  orca::describe<TaskZone>("TaskZone").field<&TaskZone::tagName>("tagName").field<&TaskZone::ObjectiveName>("ObjectiveName");
}

}  // namespace game
