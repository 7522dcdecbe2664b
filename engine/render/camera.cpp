/*
 * Keeps the list of enabled cameras and converts between world, viewport and screen coordinates.
 * The conversions build on one another: target size gives pixelRect, that gives the aspect, and
 * the aspect feeds the projection and its inverse. Viewport coordinates run from 0 to 1 across the
 * camera's rectangle, screen coordinates are pixels of the whole target, and z is the distance
 * along the view direction. Nothing is cached, so a changed field counts from the next call.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/registry.hpp"
#include "engine/render/texture.hpp"

namespace orca {

using CameraRegistry = detail::Registry<Camera>;

// Keeps the registry from holding a dead pointer. A camera disabled beforehand passes through
// removal twice, which the registry has to accept.
Camera::~Camera() { onDisable(); }

void Camera::onEnable() { CameraRegistry::add(this, registryIndex_); }

void Camera::onDisable() {
  CameraRegistry::remove(registryIndex_, [](Camera* c) -> int& { return c->registryIndex_; });
}

Camera* Camera::main() {
  // The first tagged camera in registry order wins, and disabled cameras are not in the list.
  for (Camera* c : CameraRegistry::list())
    if (c->gameObject().compareTag("MainCamera")) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return CameraRegistry::list(); }

int Camera::targetWidth() const {
  if (targetTexture) return targetTexture->width();
  // Never below 1, so a zero-sized window or a missing engine still gives a usable aspect.
  return Engine::exists() ? std::max(engine().screen.width, 1) : 1;
}

int Camera::targetHeight() const {
  if (targetTexture) return targetTexture->height();
  return Engine::exists() ? std::max(engine().screen.height, 1) : 1;
}

PixelRect Camera::pixelRect() const {
  // Rounds edges rather than sizes, so neighbouring views meet without a gap: on 101 pixels,
  // halves split at 0.5 become 0..51 and 51..101.
  auto edge = [](float v, int size) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * size)); };
  const int w = targetWidth(), h = targetHeight();
  const int x0 = edge(rect.x, w), y0 = edge(rect.y, h);
  const int x1 = edge(rect.x + std::max(rect.width, 0.0f), w), y1 = edge(rect.y + std::max(rect.height, 0.0f), h);
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// At least 1 even for an empty rectangle, because the aspect and the screen conversions divide by
// it.
int Camera::pixelWidth() const { return std::max(pixelRect().width, 1); }

int Camera::pixelHeight() const { return std::max(pixelRect().height, 1); }

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

mat4 Camera::projectionMatrix() const {
  // Keeps near above 0 and far beyond near, as equal planes would divide by zero in the matrix.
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
  // Leaves the transform's scale out, so a scaled parent does not distort the view.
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
  const PixelRect r = pixelRect();
  return {r.x + v.x * pixelWidth(), r.y + v.y * pixelHeight(), v.z};
}

// Undoes worldToViewportPoint without inverting a matrix. With orthographic size 5 and aspect 2,
// viewport (1, 0.5, 3) becomes (10, 0, 3) in camera space, which is then rotated and moved into
// the world.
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
  const PixelRect r = pixelRect();
  return viewportToWorldPoint({(screen.x - r.x) / pixelWidth(), (screen.y - r.y) / pixelHeight(), screen.z});
}

ViewRay Camera::viewportPointToRay(vec2 viewport) const {
  // Orthographic rays are parallel and start on the near plane; perspective rays all start at the
  // camera and pass through the point at depth 1.
  if (orthographic) return {viewportToWorldPoint({viewport, nearClipPlane}), transform().forward()};
  vec3 origin = transform().position();
  return {origin, glm::normalize(viewportToWorldPoint({viewport, 1.0f}) - origin)};
}

ViewRay Camera::screenPointToRay(vec2 screen) const {
  const PixelRect r = pixelRect();
  return viewportPointToRay({(screen.x - r.x) / pixelWidth(), (screen.y - r.y) / pixelHeight()});
}

void describe_Camera() {
  describeRecord<Rect>("Rect")
      .field<&Rect::x>("x")
      .field<&Rect::y>("y")
      .field<&Rect::width>("width")
      .field<&Rect::height>("height");
  // Numbering starts at 1, so 0 has no member name.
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
      .field<&Camera::targetTexture>("targetTexture")
      .field<&Camera::rect>("rect");
}

}  // namespace orca
