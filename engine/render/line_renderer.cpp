/*
 * Stores a line's points, checks access to them by index and converts them to world space on
 * request. Enabling a component adds it to a shared registry and disabling or destroying it takes
 * it out, so all() lists the enabled ones.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/registry.hpp"

namespace orca {

using LineRegistry = detail::Registry<LineRenderer>;

LineRenderer::~LineRenderer() { onDisable(); }

void LineRenderer::onEnable() { LineRegistry::add(this, registryIndex_); }

void LineRenderer::onDisable() {
  LineRegistry::remove(registryIndex_, [](LineRenderer* l) -> int& { return l->registryIndex_; });
}

// Without the clamp, a negative count would turn into a huge size_t.
void LineRenderer::setPositionCount(int n) { positions.resize(n > 0 ? static_cast<size_t>(n) : 0, vec3(0)); }

void LineRenderer::setPosition(int index, vec3 p) {
  if (index < 0 || index >= positionCount()) {
    // With 3 positions, index 3 is reported as outside 0..2.
    log("LineRenderer on '" + gameObject().path() + "': position " + std::to_string(index) + " is outside 0.." +
        std::to_string(positionCount() - 1) + " (" + std::to_string(positionCount()) + " positions)");
    return;
  }
  positions[index] = p;
}

vec3 LineRenderer::getPosition(int index) const {
  // Unlike setPosition, a bad index is not logged; the origin comes back, which a caller can't
  // tell from a real point there.
  if (index < 0 || index >= positionCount()) return vec3(0);
  return positions[index];
}

std::vector<vec3> LineRenderer::worldPositions() const {
  if (useWorldSpace) return positions;
  mat4 m = transform().localToWorld();
  std::vector<vec3> out;
  out.reserve(positions.size());
  // The w of 1 makes the object's translation apply as well as its rotation and scale.
  for (auto& p : positions) out.push_back(vec3(m * vec4(p, 1)));
  return out;
}

const std::vector<LineRenderer*>& LineRenderer::all() { return LineRegistry::list(); }

void describe_LineRenderer() {
  describe<LineRenderer>("LineRenderer")
      .field<&LineRenderer::positions>("positions")
      .field<&LineRenderer::useWorldSpace>("useWorldSpace")
      .field<&LineRenderer::startWidth>("startWidth")
      .field<&LineRenderer::endWidth>("endWidth")
      .field<&LineRenderer::startColor>("startColor")
      .field<&LineRenderer::endColor>("endColor")
      .field<&LineRenderer::loop>("loop")
      .field<&LineRenderer::material>("material");
}

}  // namespace orca
