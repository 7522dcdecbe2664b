// Tells the player, once at start, that progress is not being saved: the preference store runs
// in memory because its file cannot be written (a read-only data directory, say) or another
// copy of the game holds it. The problem goes to the log and, on screen, to a short notice at
// the top of the screen that stays across scene loads for a few seconds of real time.
#pragma once

namespace orca {
class Engine;
class GameObject;
}  // namespace orca

namespace app {

constexpr float kUnsavedNoticeSeconds = 6.0f;

// Does nothing (and returns null) while the store is saved or was kept in memory on purpose.
// Otherwise logs the problem and, with `onScreen`, shows the notice and returns its object.
orca::GameObject* tellUnsavedProgress(orca::Engine& engine, bool onScreen, float seconds = kUnsavedNoticeSeconds);

}  // namespace app
