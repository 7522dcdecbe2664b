// The button that opens the sound settings: it slides the first child of the persistent sound
// manager (the object tagged "Equalizer", its settings panel) on screen. The panel's own Done
// button calls the sound manager's saveAudioSetting, which slides it back out.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class Equalizer : public orca::Component {
 public:
  void EqSetting();
};

void describe_Equalizer();

}  // namespace game
