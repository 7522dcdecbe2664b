/*
 * Redraws the line every frame from the shape code it inherits. awake() takes the line first; each
 * update() then begins the frame, writes `size` vertices and fixes the ends last.
 */
#include "game/presentation/LineWave.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void LineWave::awake() { takeLine(); }

void LineWave::update() {
  beginFrame();
  for (int i = 0; i < size; ++i) lrComp->setPosition(i, vertex(i));
  fixEnds();
}

void describe_LineWave() {
  auto d = orca::describe<LineWave>("LineWave");
  describeLineWaveShape(d);
}

}  // namespace game
