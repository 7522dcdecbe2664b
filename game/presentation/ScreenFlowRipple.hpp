// A full-screen pass that makes the picture ripple like a view through moving water: its
// parameters go into its material every frame, and the camera's picture is drawn through it.
#pragma once
#include "engine/core/asset.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/image_effect.hpp"
#include "engine/render/material.hpp"

namespace game {

class ScreenFlowRipple : public orca::ImageEffect {
 public:
  struct RippleParameters {
    float SizeX = 0.33f;
    float SizeY = 0.48f;
    float Speed = 3.6f;
    float Distortion = 45.0f;
    orca::Color Overlay{1, 1, 1, 1};
  };

  orca::AssetPtr<orca::Material> m_Mat;
  RippleParameters m_Parameters;

  void update() override;
  void onRenderImage(orca::RenderTexture& source, orca::RenderTexture& destination) override;
};

void describe_ScreenFlowRipple();

}  // namespace game
