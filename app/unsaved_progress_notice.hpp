// Tells the player that progress is not being saved: at start, when the preference store runs
// in memory because its file cannot be written (a read-only data directory, say) or another
// copy of the game holds it; and during play, when writes to the file begin to fail. The problem goes to the log and, on screen, to a short notice at
// the top of the screen that stays across scene loads for a few seconds of real time.
#pragma once
#include <string>

#include "engine/core/system.hpp"

namespace orca {
class Engine;
class GameObject;
}  // namespace orca

namespace app {

constexpr float kUnsavedNoticeSeconds = 6.0f;

// Does nothing (and returns null) while the store is saved or was kept in memory on purpose.
// Otherwise logs the problem and, with `onScreen`, shows the notice and returns its object.
orca::GameObject* tellUnsavedProgress(orca::Engine& engine, bool onScreen, float seconds = kUnsavedNoticeSeconds);

// Tells each new problem once, at the end of the frame in which it appears (the one at start
// included), so a store that stops saving in the middle of a run is not kept quiet.
class UnsavedProgressWatch : public orca::System {
 public:
  UnsavedProgressWatch(orca::Engine& engine, bool onScreen) : engine_(engine), onScreen_(onScreen) {}
  void endFrame() override;

 private:
  orca::Engine& engine_;
  bool onScreen_;
  std::string told_;
};

}  // namespace app
