// `orca --record FILE`: writes the input of a game as it is played — keys, the mouse, touches,
// frame by frame at the fixed step the recording runs at — into a scenario file that
// `orca scenario FILE` plays back to the same end. The file starts from the saved progress
// the game started with and ends with an expectation of where the game ended (the scene, the
// level keys and balances, the player's position), so a player's bug report is one file that
// shows whether it still happens. Rewritten every few seconds, so a crash leaves most of it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/system.hpp"

namespace orca {
class Engine;
}

namespace app {

class InputRecorder : public orca::System {
 public:
  static constexpr float kDelta = 1.0f / 60.0f;  // the step a recorded game runs at
  static constexpr unsigned kSeed = 1234;        // the random seed it starts with

  // The saved progress as a scenario step; take it before the first scene loads.
  static std::string savedProgress();
  // Add once the first scene is loaded; `savedAtStart` is savedProgress() from before it.
  InputRecorder(orca::Engine& engine, std::string file, std::string startScene, std::string savedAtStart);
  ~InputRecorder() override;

  void beginFrame() override;  // after input is polled: the frame's events
  void endFrame() override;

  // Writes the file now; false (with one line on stderr) when it cannot be written.
  bool write();
  const std::string& text() const { return text_; }

 private:
  void step(const std::string& yaml);
  void flushFrames();
  std::string point(orca::vec2 p) const;
  std::string endState();

  orca::Engine& engine_;
  std::string file_;
  std::vector<std::string> steps_;
  long idleFrames_ = 0;
  long framesSinceWrite_ = 0;
  orca::vec2 mouse_{-1};
  std::string end_;   // the expectation as of the last frame
  std::string text_;  // what was last written
  bool failed_ = false;
};

}  // namespace app
