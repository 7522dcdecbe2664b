// An animated sine-shaped line (a beam, a rope of light, a wobbling stream) drawn by the line
// renderer on the same object, recomputed every frame from its shape fields.
#pragma once
#include "game/presentation/line_wave_shape.hpp"

namespace game {

class LineWave : public LineWaveShape {
 public:
  void awake() override;
  void update() override;
};

void describe_LineWave();

}  // namespace game
