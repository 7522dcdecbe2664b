// Where the scripted-event kit's freeze and variable steps land: the combat levels' global
// condition state.
#pragma once

namespace game {

// Registers the game's handlers with the kit's freeze and event-variable steps.
void installEventBridge();

}  // namespace game
