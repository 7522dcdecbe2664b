/*
 * Registers the task record's fields by name; ObjectiveManager's registered list is made of these
 * records.
 */
#include "game/level/Objectives.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_Objectives() {
  orca::describeRecord<Objectives>("Objectives")
      .field<&Objectives::ObjectiveName>("ObjectiveName")
      .field<&Objectives::ObjectiveDescription>("ObjectiveDescription")
      .field<&Objectives::ObjectiveTime>("ObjectiveTime")
      .field<&Objectives::ObjectiveStatus>("ObjectiveStatus");
}

}  // namespace game
