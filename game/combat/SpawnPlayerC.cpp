/*
 * Runs once at scene start and branches on whether an object tagged "Player" exists. Both branches
 * publish the player through GlobalConditionC::mainPlayer and save its position, which other code
 * can read back from the preferences under the three keys.
 */
#include "game/combat/SpawnPlayerC.hpp"

#include "engine/input/screen_control.hpp"
#include "engine/kits/combat/follow_camera.hpp"
#include "engine/kits/combat/status.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "game/combat/GlobalConditionC.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

bool SpawnPlayerC::onLoadGame = false;

void SpawnPlayerC::start() {
  if (orca::GameObject* existing = orca::engine().findWithTag("Player"))
    arrive(*existing);
  else
    spawn();
}

void SpawnPlayerC::spawn() {
  orca::Transform& here = transform();
  orca::GameObject* p = orca::engine().instantiate(*player, here.position(), here.rotation());
  GlobalConditionC::mainPlayer = p;
  mainCam = orca::engine().findWithTag("MainCamera");
  if (orca::GameObject* cam = mainCam.get())
    if (auto* follow = cam->getComponent<orca::FollowCamera>()) follow->target = p;
  savePosition(*p);
  orca::ScreenControl::lockCursor(true);
  orca::ScreenControl::showCursor(false);
}

void SpawnPlayerC::arrive(orca::GameObject& existing) {
  GlobalConditionC::mainPlayer = &existing;
  // The move goes to the top of the hierarchy, so whatever the player hangs under travels with it.
  orca::Transform& root = *existing.transform().root();
  orca::Status* status = existing.getComponent<orca::Status>();
  orca::GameObject* point = status ? orca::engine().find(status->spawnPointName) : nullptr;
  // Without a Status or a matching spawn point the player stays where it is.
  if (point && !onLoadGame) root.setPositionAndRotation(point->transform().position(), point->transform().rotation());
  savePosition(existing);
  // The flag is static and outlives the scene, so it is cleared only after the test above has read
  // it.
  onLoadGame = false;
  orca::FollowCamera* traveller = orca::FollowCamera::traveller();
  // With no travelling camera the scene's own cameras must stay; otherwise they are removed so
  // that just the traveller remains.
  if (!traveller) return;
  for (orca::GameObject* cam : orca::engine().findAllWithTag("MainCamera"))
    if (cam != &traveller->gameObject()) orca::engine().destroy(cam);
}

void SpawnPlayerC::savePosition(orca::GameObject& p) {
  orca::vec3 at = p.transform().position();
  orca::Prefs::setFloat(keys::kPlayerX, at.x);
  orca::Prefs::setFloat(keys::kPlayerY, at.y);
  orca::Prefs::setFloat(keys::kPlayerZ, at.z);
}

void describe_SpawnPlayerC() { orca::describe<SpawnPlayerC>("SpawnPlayerC").field<&SpawnPlayerC::player>("player"); }

}  // namespace game
