/*
 * Flips the camera object's active state on the frame M goes down. update() checks that a camera
 * is assigned; OnOffCamera() does not, so other callers must.
 */
#include "game/combat/MinimapOnOffC.hpp"

#include "engine/input/input.hpp"
#include "engine/reflect/describe.hpp"

namespace game {

void MinimapOnOffC::update() {
  if (orca::Input::getKeyDown(orca::KeyCode::M) && minimapCam) OnOffCamera();
}

void MinimapOnOffC::OnOffCamera() { minimapCam->setActive(!minimapCam->activeSelf()); }

void describe_MinimapOnOffC() {
  orca::describe<MinimapOnOffC>("MinimapOnOffC")
      .field<&MinimapOnOffC::minimapCam>("minimapCam")
      .op("OnOffCamera", &MinimapOnOffC::OnOffCamera);
}

}  // namespace game
