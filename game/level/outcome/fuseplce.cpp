/*
 * Shows a button while the player is near; pressing it puts the fuse in, turns on the light object
 * and reports the task.
 */
#include "game/level/outcome/fuseplce.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void fuseplce::onTriggerEnter(orca::Collider& other) {
  if (story::tagged(other, "Player")) lightbtn->setActive(true);
}

void fuseplce::onTriggerExit(orca::Collider& other) {
  if (story::tagged(other, "Player")) lightbtn->setActive(false);
}

void fuseplce::lightfnn() {
  // Pressing sends no exit event, so the button is taken away here.
  lightbtn->setActive(false);
  fuse->setActive(true);
  lightt->setActive(true);
  // The task's name is a registered field, so it can differ for each placed object.
  story::completeTask(ObjectiveName);
}

void describe_fuseplce() {
  orca::describe<fuseplce>("fuseplce")
      .field<&fuseplce::lightbtn>("lightbtn")
      .field<&fuseplce::fuse>("fuse")
      .field<&fuseplce::lightt>("lightt")
      .field<&fuseplce::ObjectiveName>("ObjectiveName")
      .op("lightfnn", &fuseplce::lightfnn);
}

}  // namespace game
