// The drunk screen effect: a full-screen pass on a camera that sways and wobbles the picture
// and splits its colours a little. Switched on for the main camera by CameraEffects.
#pragma once
#include <memory>

#include "engine/render/image_effect.hpp"

namespace orca {

class Material;

class DrunkEffect : public ImageEffect {
 public:
  float amplitude = 0.012f;  // wobble, in fractions of the screen
  float frequency = 2.0f;    // wobble waves across the screen
  float speed = 2.0f;        // radians of wobble per second
  float sway = 1.5f;         // degrees the picture tilts either way
  float colorSplit = 0.004f; // red and blue drift apart by this fraction of the screen

  void update() override;
  void onRenderImage(RenderTexture& source, RenderTexture& destination) override;

  // How far the wobble has run, radians (game time while enabled).
  float phase() const { return phase_; }

 private:
  float phase_ = 0;
  std::shared_ptr<Material> material_;
};

// Camera effects for game code: one call switches an effect on the main camera.
struct CameraEffects {
  // Switches the drunk effect on or off on the main camera, adding it there when missing.
  // False, with a log line, when there is no main camera.
  static bool setDrunk(bool on);
};

void describe_DrunkEffect();

}  // namespace orca
