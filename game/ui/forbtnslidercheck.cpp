/*
 * Asks the shared HUD_PopupManager to hide the controls, so that instance must exist before this
 * component starts.
 */
#include "game/ui/forbtnslidercheck.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/HUD_PopupManager.hpp"

namespace game {

void forbtnslidercheck::start() { orca::must(HUD_PopupManager::Instance).onhideControl(); }

void describe_forbtnslidercheck() { orca::describe<forbtnslidercheck>("forbtnslidercheck"); }

}  // namespace game
