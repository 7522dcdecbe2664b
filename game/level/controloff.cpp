/*
 * Asks the shared HUD manager to hide the controls at start and repeats the request on every
 * update, so it also covers controls that were shown in between.
 */
#include "game/level/controloff.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/HUD_PopupManager.hpp"

namespace game {

void controloff::start() { orca::must(HUD_PopupManager::Instance).onhideControl(); }

void controloff::update() { orca::must(HUD_PopupManager::Instance).onhideControl(); }

void describe_controloff() { orca::describe<controloff>("controloff"); }

}  // namespace game
