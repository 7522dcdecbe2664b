/*
 * Opens the objectives drop-down and opens it again on each update, so a choice that closes it
 * does not last. Deactivating the whole object ends this.
 */
#include "game/level/ControlObjectives.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/ui/image.hpp"

namespace game {

void ControlObjectives::start() {
  // The marked image sits on the first child of the list's parent, not of the list itself; if any
  // link is missing, the marking is skipped.
  orca::Transform* parent = ObjectiveList->transform().parent();
  orca::Transform* first = parent ? parent->child(0) : nullptr;
  if (orca::Image* image = first ? first->gameObject().getComponent<orca::Image>() : nullptr) image->sprite = sp;
  ObjectiveList->show();
}

void ControlObjectives::update() { ObjectiveList->show(); }

void ControlObjectives::closeObjectivePopUp() { gameObject().setActive(false); }

void describe_ControlObjectives() {
  orca::describe<ControlObjectives>("ControlObjectives")
      .field<&ControlObjectives::ObjectiveList>("ObjectiveList")
      .field<&ControlObjectives::objectivesList>("objectivesList")
      .field<&ControlObjectives::objectives>("objectives")
      .field<&ControlObjectives::sp>("sp")
      .op("closeObjectivePopUp", &ControlObjectives::closeObjectivePopUp);
}

}  // namespace game
