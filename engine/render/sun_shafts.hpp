// A light-shafts full-screen pass: pixels brighter than a threshold colour, near the screen
// position of a light point, are blurred radially toward that point and blended onto the
// picture (screen or add). Shafts fall only while the light point is in front of the camera.
#pragma once
#include <memory>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/image_effect.hpp"
#include "engine/render/material.hpp"

namespace orca {

class GameObject;

enum class SunShaftsResolution { Low = 0, Normal = 1, High = 2 };  // quarter, half, full size
enum class ShaftsScreenBlendMode { Screen = 0, Add = 1 };

class SunShafts : public ImageEffect {
 public:
  SunShaftsResolution resolution = SunShaftsResolution::Normal;
  ShaftsScreenBlendMode screenBlendMode = ShaftsScreenBlendMode::Screen;
  Ref<GameObject> sunTransform;  // the light point; none: no shafts
  int radialBlurIterations = 2;
  Color sunColor{1, 1, 1, 1};
  Color sunThreshold{0.87f, 0.74f, 0.65f, 0.0f};
  float sunShaftBlurRadius = 2.5f;
  float sunShaftIntensity = 1.15f;
  float maxRadius = 0.75f;
  bool useDepthTexture = true;  // kept for scene files; the bright pass works on colour alone
  std::shared_ptr<Shader> sunShaftsShader;   // the composite; "Hidden/SunShaftsComposite" when none
  std::shared_ptr<Shader> simpleClearShader; // accepted for scene set-ups; these passes need no clear

  void onRenderImage(RenderTexture& source, RenderTexture& destination) override;

  // Where the light point falls: viewport x, y (0..1 from the bottom-left) and its distance
  // in front of the camera (negative behind it). Null when there is no camera or light point.
  bool lightViewportPosition(vec3& out) const;

 private:
  void ensureMaterials();
  std::shared_ptr<Material> composite_, bright_, blur_;
  std::shared_ptr<Shader> compositeShader_;
};

}  // namespace orca
