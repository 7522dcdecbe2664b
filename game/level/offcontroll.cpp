/*
 * Makes a single request to the shared HUD manager at start and does not repeat it, so it leaves
 * controls shown later alone.
 */
#include "game/level/offcontroll.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/HUD_PopupManager.hpp"

namespace game {

void offcontroll::start() { orca::must(HUD_PopupManager::Instance).onhideControl(); }

void describe_offcontroll() { orca::describe<offcontroll>("offcontroll"); }

}  // namespace game
