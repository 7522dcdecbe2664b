// The scene-wide freeze the scripted events read: everything, or only the player.
#pragma once

namespace game {

// Whether everything is frozen (an event runs and nothing else may act).
bool sceneFrozen();
// Whether the player is frozen (riding a mount, held by an event).
bool playerFrozen();

}  // namespace game
