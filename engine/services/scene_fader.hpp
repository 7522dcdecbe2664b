// Changes scene behind a fade: covers the screen, loads the scene by name, then clears the
// screen in the new scene. Runs on real time, so a paused game changes scene too.
#pragma once
#include <string>

#include "engine/core/engine.hpp"

namespace orca {

class ScreenFader;

class SceneFader : public Component {
 public:
  // Its cover draws over everything else on screen.
  static constexpr int kSortingOrder = 30000;

  Color fadeColor{0, 0, 0, 1};
  float fadeSeconds = 1.0f;  // each way

  // Fades out to `scene` with this component's colour and time (see fadeToScene).
  void FadeToScene(std::string scene);

  // The same without a component in the scene: a fader object that survives the change and
  // removes itself once the new scene shows. False, with a log line, for an unknown scene or
  // while another change is under way.
  static bool fadeToScene(const std::string& scene, float seconds = 1.0f, Color color = {0, 0, 0, 1});
  // Whether a change started here has not yet finished.
  bool busy() const { return busy_; }

 private:
  Co change(std::string scene);
  ScreenFader& fader();

  bool busy_ = false;
};

void describe_SceneFader();

}  // namespace orca
