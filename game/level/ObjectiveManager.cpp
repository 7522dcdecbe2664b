/*
 * Serves the level's tasks by index from one list. The getters go through at, which checks the
 * range and logs a miss, and then handle an empty value in their own way.
 */
#include "game/level/ObjectiveManager.hpp"

#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

namespace {
void notFound() { orca::log("No Objective Found"); }
}  // namespace

int ObjectiveManager::getObjectivesCount() const { return static_cast<int>(objectives.size()); }

const Objectives* ObjectiveManager::at(int i) const {
  if (i < 0 || i >= getObjectivesCount()) {
    notFound();
    return nullptr;
  }
  // Points into the vector itself, so it holds only until the list is resized; the getters return
  // copies.
  return &objectives[static_cast<size_t>(i)];
}

std::string ObjectiveManager::getObjectiveName(int i) const {
  const Objectives* o = at(i);
  if (!o) return "";
  // An empty name is logged but still returned.
  if (o->ObjectiveName.empty()) notFound();
  return o->ObjectiveName;
}

std::string ObjectiveManager::getObjectiveDescription(int i) const {
  const Objectives* o = at(i);
  if (!o) return "";
  if (o->ObjectiveDescription.empty()) notFound();
  return o->ObjectiveDescription;
}

float ObjectiveManager::getObjectiveTime(int i) const {
  const Objectives* o = at(i);
  if (!o) return 0;
  // Only a time above 0 counts as set; zero and negative values are logged and read as 0.
  if (o->ObjectiveTime > 0) return o->ObjectiveTime;
  notFound();
  return 0;
}

// Overwrites an existing task and never adds one; an index outside the list changes nothing.
// ObjectiveStatus keeps its value.
void ObjectiveManager::setObjective(int i, std::string name, std::string description, float time) {
  if (i < 0 || i >= getObjectivesCount()) {
    notFound();
    return;
  }
  Objectives& o = objectives[static_cast<size_t>(i)];
  o.ObjectiveName = std::move(name);
  o.ObjectiveDescription = std::move(description);
  o.ObjectiveTime = time;
}

void describe_ObjectiveManager() {
  orca::describe<ObjectiveManager>("ObjectiveManager").field<&ObjectiveManager::objectives>("objectives");
}

}  // namespace game
