#include "engine/render/camera.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/registry.hpp"
#include "engine/render/texture.hpp"

namespace orca {

using CameraRegistry = detail::Registry<Camera>;

Camera::~Camera() { onDisable(); }

void Camera::onEnable() { CameraRegistry::add(this, registryIndex_); }

void Camera::onDisable() {
  CameraRegistry::remove(registryIndex_, [](Camera* c) -> int& { return c->registryIndex_; });
}

Camera* Camera::main() {
  for (Camera* c : CameraRegistry::list())
    if (c->gameObject().compareTag("MainCamera")) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return CameraRegistry::list(); }

int Camera::pixelWidth() const {
  if (targetTexture) return targetTexture->width();
  return Engine::exists() ? std::max(engine().screen.width, 1) : 1;
}

int Camera::pixelHeight() const {
  if (targetTexture) return targetTexture->height();
  return Engine::exists() ? std::max(engine().screen.height, 1) : 1;
}

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

mat4 Camera::projectionMatrix() const {
  float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
  if (orthographic) {
    float h = orthographicSize, w = h * aspect();
    return glm::ortho(-w, w, -h, h, n, f);
  }
  float fov = std::clamp(fieldOfView, 0.01f, 179.0f) * math::kDeg2Rad;
  return glm::perspective(fov, aspect(), n, f);
}

mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  mat4 camToWorld = glm::translate(mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  // Our camera space looks along +z (left-handed); GL's looks along -z.
  return glm::scale(mat4(1), vec3(1, 1, -1)) * glm::inverse(camToWorld);
}

vec3 Camera::worldToViewportPoint(vec3 world) const {
  vec4 view = worldToCameraMatrix() * vec4(world, 1);
  vec4 clip = projectionMatrix() * view;
  float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -view.z};
}

vec3 Camera::worldToScreenPoint(vec3 world) const {
  vec3 v = worldToViewportPoint(world);
  return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

vec3 Camera::viewportToWorldPoint(vec3 viewport) const {
  vec2 ndc{viewport.x * 2 - 1, viewport.y * 2 - 1};
  vec3 local;
  if (orthographic) {
    local = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, viewport.z};
  } else {
    float t = std::tan(std::clamp(fieldOfView, 0.01f, 179.0f) * math::kDeg2Rad * 0.5f);
    local = {ndc.x * viewport.z * t * aspect(), ndc.y * viewport.z * t, viewport.z};
  }
  const Transform& tr = transform();
  return tr.position() + tr.rotation() * local;
}

vec3 Camera::screenToWorldPoint(vec3 screen) const {
  return viewportToWorldPoint({screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z});
}

ViewRay Camera::viewportPointToRay(vec2 viewport) const {
  if (orthographic) return {viewportToWorldPoint({viewport, nearClipPlane}), transform().forward()};
  vec3 origin = transform().position();
  return {origin, glm::normalize(viewportToWorldPoint({viewport, 1.0f}) - origin)};
}

ViewRay Camera::screenPointToRay(vec2 screen) const {
  return viewportPointToRay({screen.x / pixelWidth(), screen.y / pixelHeight()});
}

void describe_Camera() {
  describeEnum<CameraClearFlags>("CameraClearFlags", {{"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4}});
  describe<Camera>("Camera")
      .field<&Camera::clearFlags>("clearFlags")
      .field<&Camera::backgroundColor>("backgroundColor")
      .field<&Camera::fieldOfView>("fieldOfView")
      .field<&Camera::nearClipPlane>("nearClipPlane")
      .field<&Camera::farClipPlane>("farClipPlane")
      .field<&Camera::depth>("depth")
      .field<&Camera::cullingMask>("cullingMask")
      .field<&Camera::orthographic>("orthographic")
      .field<&Camera::orthographicSize>("orthographicSize")
      .field<&Camera::targetTexture>("targetTexture");
}

}  // namespace orca
