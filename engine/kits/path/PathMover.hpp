// Moves its object along a path of points at a steady speed while it is enabled, turning it to
// face the way it goes; at the last point it starts over (loop) or stops.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace orca {

class PathMover : public Component {
 public:
  std::vector<Ref<GameObject>> points;
  float speed = 5.0f;           // units per second of game time
  bool loop = false;            // after the last point go back to the first
  bool faceDirection = true;    // turn the object along its way
  float turnSpeed = 4.0f;       // fraction of the turn made per second
  int target = 0;               // the point it is heading for

  void update() override;

  // Whether it stopped at the end of an open path.
  bool finished() const { return finished_; }

 private:
  bool finished_ = false;
  void arrive();
};

void describe_PathMover();

}  // namespace orca
