// The shape both line waves share: the fields that describe a sine-shaped line (length,
// frequency, amplitude, centring, the warp envelope, the travelling walk, the spiral) and the
// per-vertex computation, drawn through the line renderer on the same object.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "game/presentation/Origins.hpp"

namespace game {

class LineWaveShape : public orca::Component {
 protected:
  float ampT = 0;

 public:
  std::shared_ptr<orca::Material> traceMaterial;
  float traceWidth = 0.3f;
  orca::Ref<orca::GameObject> targetOptional;
  float altRotation = 0;
  Origins origin = Origins::Start;
  int size = 300;
  float lengh = 10;
  float freq = 2.5f;
  float amp = 1;
  bool ampByFreq = false;
  bool centered = true;
  bool centCrest = true;
  bool warp = true;
  bool warpInvert = false;
  float warpRandom = 0;
  float walkManual = 0;
  float walkAuto = 0;
  bool spiral = false;

  // The line renderer this wave draws through (tests and tools read it).
  orca::LineRenderer* line() const { return lrComp.get(); }

 protected:
  // Wake: take the line renderer, draw in local coordinates with `traceMaterial`.
  void takeLine();
  // Steps 1 to 4 of a frame: width, aim at the target, clamped size, the amplitude in use.
  void beginFrame();
  // Vertex i of `size` (steps 6.1 to 6.8), keeping vertices 1 and size - 1 for the end fix.
  orca::vec3 vertex(int i);
  // With the inverted envelope, vertex 0 (a division by almost zero) takes vertex 1's place.
  void fixEnds();

  float start = 0, warpT = 0, angle = 0, sinAngle = 0, sinAngleZ = 0;
  double walkShift = 0;
  float frameDelta_ = 0;  // this frame's delta time, read once in beginFrame
  orca::vec3 posVtx2{0}, posVtxSizeMinusOne{0};
  orca::Ref<orca::LineRenderer> lrComp;
};

// Adds the shape's fields, in declaration order, to the description of a line wave class.
template <class D>
D& describeLineWaveShape(D& d) {
  return d.template field<&LineWaveShape::traceMaterial>("traceMaterial")
      .template field<&LineWaveShape::traceWidth>("traceWidth")
      .template field<&LineWaveShape::targetOptional>("targetOptional")
      .template field<&LineWaveShape::altRotation>("altRotation")
      .template field<&LineWaveShape::origin>("origin")
      .template field<&LineWaveShape::size>("size")
      .template field<&LineWaveShape::lengh>("lengh")
      .template field<&LineWaveShape::freq>("freq")
      .template field<&LineWaveShape::amp>("amp")
      .template field<&LineWaveShape::ampByFreq>("ampByFreq")
      .template field<&LineWaveShape::centered>("centered")
      .template field<&LineWaveShape::centCrest>("centCrest")
      .template field<&LineWaveShape::warp>("warp")
      .template field<&LineWaveShape::warpInvert>("warpInvert")
      .template field<&LineWaveShape::warpRandom>("warpRandom")
      .template field<&LineWaveShape::walkManual>("walkManual")
      .template field<&LineWaveShape::walkAuto>("walkAuto")
      .template field<&LineWaveShape::spiral>("spiral");
}

}  // namespace game
