// A camera: draws the scene from its object's position and rotation into the window or its
// target texture. Active cameras (enabled, on an active object) draw in order of depth; the
// main camera is the first enabled camera tagged "MainCamera".
#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/rect.hpp"

namespace orca {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera's viewport in whole pixels of its target, from the bottom-left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

// A ray from the camera into the world.
struct ViewRay {
  vec3 origin{0};
  vec3 direction{0, 0, 1};
  vec3 point(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;          // lower draws first
  int cullingMask = -1;        // layers drawn (bit per layer)
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in orthographic mode
  std::shared_ptr<RenderTexture> targetTexture;  // none: the window
  // The part of the target drawn into, 0..1 from the bottom-left (a minimap in a corner,
  // one half of a split view); clamped to the target, and nothing is drawn when it is empty.
  Rect rect{0, 0, 1, 1};

  ~Camera() override;
  void onEnable() override;
  void onDisable() override;

  // The first enabled camera tagged "MainCamera" on an active object; null when there is none.
  static Camera* main();
  // Every active camera, in no particular order.
  static const std::vector<Camera*>& allCameras();

  // Size in pixels of the whole target (the window or targetTexture).
  int targetWidth() const;
  int targetHeight() const;
  // The viewport (`rect`) in pixels of the target; its size may be 0.
  PixelRect pixelRect() const;
  // Pixel size of the viewport (at least 1).
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // GL clip-space projection (looks along +z in camera space after the view flip).
  mat4 projectionMatrix() const;
  // World to camera space (right-handed, looking along -z, as GL expects).
  mat4 worldToCameraMatrix() const;
  mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  // Screen points are pixels of the target from the bottom-left, z = distance in front of the
  // camera; viewport points are relative to the camera's own rectangle.
  vec3 worldToScreenPoint(vec3 world) const;
  vec3 screenToWorldPoint(vec3 screen) const;
  // Viewport points run 0..1 from the bottom-left.
  vec3 worldToViewportPoint(vec3 world) const;
  vec3 viewportToWorldPoint(vec3 viewport) const;
  ViewRay screenPointToRay(vec2 screen) const;
  ViewRay viewportPointToRay(vec2 viewport) const;

 private:
  int registryIndex_ = -1;
};

}  // namespace orca
