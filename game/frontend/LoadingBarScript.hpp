// The loading screen's progress: loads `SceneName` in the background and shows how far it got
// as a percentage text and a bar that is full once a third of the load is done.
#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

class LoadingBarScript : public orca::Component {
 public:
  std::string SceneName;
  orca::Ref<orca::Text> m_Text;
  orca::Ref<orca::Image> loadingbar;

  void start() override;

  // Starts the load (it also starts by itself).
  void LoadButton();
  // Waits a frame, starts the background load and shows its progress each frame until done.
  orca::Co LoadScene();

  // The progress as the text shows it: progress × 100 in general form, then "%".
  static std::string percentText(float progress);
};

void describe_LoadingBarScript();

}  // namespace game
