// Draws a line through its positions as a camera-facing strip, its width and colour blended
// from start to end. Positions are in world space, or in its object's local space when
// `useWorldSpace` is false.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/material.hpp"

namespace orca {

class LineRenderer : public Component {
 public:
  std::vector<vec3> positions;
  bool useWorldSpace = true;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor{};
  Color endColor{};
  bool loop = false;  // joins the last position to the first
  std::shared_ptr<Material> material;  // none: the built-in "Sprites/Default"

  ~LineRenderer() override;
  void onEnable() override;
  void onDisable() override;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Resizes the list (new positions at the origin); negative counts become 0.
  void setPositionCount(int n);
  // Sets one position; an index outside the list writes one log line and does nothing.
  void setPosition(int index, vec3 p);
  vec3 getPosition(int index) const;
  void setPositions(std::vector<vec3> p) { positions = std::move(p); }
  void setWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
  }
  void setColors(Color start, Color end) {
    startColor = start;
    endColor = end;
  }
  // The positions in world space.
  std::vector<vec3> worldPositions() const;

  static const std::vector<LineRenderer*>& all();

 private:
  int registryIndex_ = -1;
};

}  // namespace orca
