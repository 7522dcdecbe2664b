// The light of one level's sea: when it starts (as its level or its part of a level is switched
// on) it gives the underwater fog its colour and thickness, the ambient light its colour and the
// sun its colour and strength, so a night wreck or a twilight reef reads at a glance.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/render/light.hpp"

namespace game {

class LevelLook : public orca::Component {
 public:
  orca::Color underwaterFog{0.08f, 0.38f, 0.54f, 1.0f};
  float underwaterFogDensity = 0.03f;
  orca::Color ambientLight{0.34f, 0.44f, 0.52f, 1.0f};
  orca::Ref<orca::Light> sun;
  orca::Color sunColor{0.85f, 0.95f, 1.0f, 1.0f};
  float sunIntensity = 1.15f;

  void start() override;
  void update() override;

 private:
  bool applied_ = false;
  bool apply();
};

void describe_LevelLook();

}  // namespace game
