/*
 * Holds a level's walkers back until the player presses the start button: `start` hooks a listener
 * to it, and the listener switches on whichever of the two movement components the object carries.
 */
#include "game/creatures/startNavmesh.hpp"

#include "engine/reflect/describe.hpp"
#include "game/creatures/NM_MoveToDes.hpp"
#include "game/creatures/NM_Patrol.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/HUD_PopupManager.hpp"

namespace game {

void startNavmesh::start() {
  GM = orca::must(orca::engine().findWithTag("GameManager")).getComponent<GameManager>();
  // The listener holds a `Ref` and checks it on each press, so a press after this component is
  // gone does nothing.
  orca::Ref<startNavmesh> self(this);
  GM->hudPopupManager->StartOKButton->onClick.addListener([self] {
    if (startNavmesh* s = self.get()) s->startNM();
  });
}

void startNavmesh::startNM() {
  if (auto* patrol = gameObject().getComponent<NM_Patrol>()) patrol->setEnabled(true);
  if (auto* walker = gameObject().getComponent<NM_MoveToDes>()) walker->setEnabled(true);
}

void describe_startNavmesh() { orca::describe<startNavmesh>("startNavmesh").op("startNM", &startNavmesh::startNM); }

}  // namespace game
