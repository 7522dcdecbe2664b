// Covers the screen with the HUD's fader for a second as the scene starts, then clears it.
#pragma once
#include "engine/core/engine.hpp"

namespace game {

class HUD_PopupManager;

class Fadercall : public orca::Component {
 public:
  orca::Ref<game::HUD_PopupManager> hud;

  void start() override;

  orca::Co waiit();
};

void describe_Fadercall();

}  // namespace game
