/*
 * Computes a sine line vertex by vertex. takeLine must come first, as it fetches the renderer;
 * beginFrame then prepares the size, amplitude and frame time that vertex reads, and fixEnds uses
 * two points that vertex kept.
 */
#include "game/presentation/line_wave_shape.hpp"

#include <cmath>

namespace game {

namespace {
constexpr float kPi = 3.14159265358979f;
}

void LineWaveShape::takeLine() {
  lrComp = gameObject().getComponent<orca::LineRenderer>();
  lrComp->useWorldSpace = false;
  lrComp->material = traceMaterial;
}

void LineWaveShape::beginFrame() {
  lrComp->setWidth(traceWidth, traceWidth);
  if (orca::GameObject* target = targetOptional.get()) {
    // A target overwrites the authored origin and lengh, so the line runs from this object to the
    // target.
    origin = Origins::Start;
    const orca::vec3 to = target->transform().position();
    lengh = glm::length(to - transform().position());
    transform().lookAt(to);
    transform().rotate(orca::vec3(altRotation, -90, 0));  // local x now points at the target
  }
  if (warpRandom <= 0) warpRandom = 0;
  if (size <= 2) size = 2;
  lrComp->setPositionCount(size);
  // With ampByFreq, freq 2.5 gives sin(2.5 pi) = 1, the full amplitude, while freq 2 gives about
  // 0.
  ampT = amp * (ampByFreq ? std::sin(freq * kPi) : 1.0f);
  if (warp && warpInvert) ampT *= 0.5f;
  frameDelta_ = orca::engine().time.deltaTime;
}

orca::vec3 LineWaveShape::vertex(int i) {
  const int n = size;
  angle = (2 * kPi / n) * i * freq;
  if (centered) {
    // Takes off half the total phase, so the middle vertex sits at angle 0; centCrest moves it a
    // quarter turn, to a peak.
    angle -= freq * kPi;
    if (centCrest) angle -= kPi / 2;
  } else {
    centCrest = false;
  }
  // Each call adds one share, so a pass over all n vertices shifts the wave by walkAuto times the
  // frame time. Extra calls to vertex would speed the wave up.
  walkShift -= (walkAuto / n) * frameDelta_;
  angle += static_cast<float>(walkShift) - walkManual;
  sinAngle = std::sin(angle);
  sinAngleZ = spiral ? std::cos(angle) : 0.0f;
  start = origin == Origins::Middle ? lengh / 2 : 0.0f;
  const float x = (lengh / n) * i - start;
  orca::vec3 v;
  if (warp) {
    warpT = std::sin((warpRandom + 1) * kPi * static_cast<float>(n - i) / n);
    if (warpInvert) warpT = 1 / warpT;
    v = {x, warpT * ampT * sinAngle, warpT * ampT * sinAngleZ};
  } else {
    v = {x, ampT * sinAngle, ampT * sinAngleZ};
    warpInvert = false;
  }
  if (i == 1) posVtx2 = v;
  if (i == n - 1) posVtxSizeMinusOne = v;
  return v;
}

void LineWaveShape::fixEnds() {
  if (!warpInvert) return;
  lrComp->setPosition(0, posVtx2);
  lrComp->setPosition(size - 1, posVtxSizeMinusOne);
}

}  // namespace game
