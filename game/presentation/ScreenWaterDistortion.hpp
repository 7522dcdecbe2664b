// A full-screen pass that lays water drops over the picture: each drop bends and darkens what
// lies behind it, gathered in the corners or splattered over the screen (`Type`).
#pragma once
#include "engine/core/asset.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/image_effect.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "game/presentation/EWaterType.hpp"

namespace game {

class ScreenWaterDistortion : public orca::ImageEffect {
 public:
  struct RippleParameters {
    float Strength = 20.0f;
    float Relief = 0.3f;
    float Darkness = 2.5f;
    orca::Color Color{1, 1, 1, 1};
    EWaterType Type = EWaterType::EWT_Corner;
  };

  orca::AssetPtr<orca::Material> m_Mat;
  RippleParameters m_Parameters;
  orca::AssetPtr<orca::Texture> m_CornerNormal;
  orca::AssetPtr<orca::Texture> m_CornerRelief;
  orca::AssetPtr<orca::Texture> m_SplatterNormal;
  orca::AssetPtr<orca::Texture> m_SplatterRelief;

  void update() override;
  void onRenderImage(orca::RenderTexture& source, orca::RenderTexture& destination) override;
};

void describe_ScreenWaterDistortion();

}  // namespace game
