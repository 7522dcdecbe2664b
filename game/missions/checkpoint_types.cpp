/*
 * Registers the checkpoint enumerations and the switch record with the reflection layer, pairing
 * each text name with its number or member.
 */
#include "game/missions/checkpoint_types.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_checkpoint_types() {
  // The pairs are written out by hand and have to match the enum in the header, such as "fader"
  // with 6. An enumerator that is added or renumbered there needs the same change here.
  orca::describeEnum<CheckPoint>("CheckPoint", {{"Simple", 0},
                                                {"ObjectiveTask", 1},
                                                {"Cutscene", 2},
                                                {"Dialogue", 3},
                                                {"SetActive", 4},
                                                {"animation", 5},
                                                {"fader", 6},
                                                {"waiting", 7}});
  orca::describeEnum<ObjectiveTaskType>(
      "ObjectiveTaskType", {{"None", 0}, {"PickORPlace", 1}, {"OnlyAnimation", 2}, {"CallAFunction", 3}});
  orca::describeEnum<TriggerType>("TriggerType", {{"Enter", 0}, {"Stay", 1}, {"Exit", 2}});
  orca::describeEnum<Trigger>("Trigger", {{"Player", 0}, {"Vehicle", 1}});
  // The strings are independent of the member names, so renaming a member leaves the registered
  // name as it was.
  orca::describeRecord<SetActiveObjects>("SetActiveObjects")
      .field<&SetActiveObjects::gameObject>("gameObject")
      .field<&SetActiveObjects::state>("state");
}

}  // namespace game
