// A sheet of cloth (a flag, a sail, washing on a line): a small verlet grid of our own, pinned
// along its left edge, blown by a gusting wind and pulled by gravity, that rewrites its object's
// mesh every frame. It stands in the object's own axes, hanging from the top-left corner along
// +x and -y; both faces are drawn.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace orca {

class ClothSheet : public Component {
 public:
  float width = 3.0f;
  float height = 2.0f;
  int columns = 12;
  int rows = 8;
  vec3 wind{4.0f, 0.0f, 1.0f};  // metres per second squared, in the object's axes
  float gust = 0.5f;            // how far the wind swells and drops (share of `wind`)
  float gravity = 3.0f;         // metres per second squared, downwards
  float damping = 0.02f;        // share of the speed lost per step
  int iterations = 3;           // constraint passes per step

  void awake() override;
  void update() override;

  // One simulation step of `dt` seconds (the frame runs fixed steps of 1/60 s).
  void step(float dt);
  // Writes the points into the mesh.
  void writeMesh();
  const std::vector<vec3>& points() const { return now_; }
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

 private:
  struct Link {
    int a, b;
    float rest;
  };
  void build();
  int index(int c, int r) const { return r * (columns + 1) + c; }
  std::vector<vec3> now_, before_;
  std::vector<Link> links_;
  std::shared_ptr<Mesh> mesh_;
  float clock_ = 0;
  float pending_ = 0;
};

void describe_ClothSheet();

}  // namespace orca
