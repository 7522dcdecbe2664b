// A backend the frame loop calls at fixed points (input, physics, render, audio, ...).
#pragma once

namespace orca {

class Scene;

class System {
 public:
  virtual ~System() = default;
  virtual void beginFrame() {}                  // 1. poll input
  virtual void physicsStep(float /*dt*/) {}     // 3. one simulation step, then its events
  virtual void afterUpdate() {}                 // after frame updates, before sequences
  virtual void render() {}                      // 7. draw
  virtual void endFrame() {}                    // 8. after removals
  virtual void sceneActivated(Scene&) {}        // a new scene took over
};

}  // namespace orca
