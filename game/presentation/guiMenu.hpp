// The control panel of the line-wave demo: picks one of three waves ("Red", "Green", "Blue")
// and sets its frequency, envelope periods, speed, amplitude and spiral; the right pointer
// button drags the picked wave's sphere along the camera's axes.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"

namespace game {

class guiMenu : public orca::Component {
 public:
  orca::Ref<orca::GameObject> sphere1;
  orca::Ref<orca::GameObject> sphere2;
  orca::Ref<orca::GameObject> sphere3;
  orca::Ref<orca::GameObject> cam;

 private:
  orca::Ref<orca::GameObject> activeSphere;

 public:
  float guiWidth = 200;
  float guiHeight = 150;
  std::vector<std::string> tbContent{"Red", "Green", "Blue"};
  int tgInt = 0;

  void update() override;
  void onGUI() override;

 private:
  orca::GameObject* selected() const;
};

void describe_guiMenu();

}  // namespace game
