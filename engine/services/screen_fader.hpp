// A full-screen cover in one colour that fades in (covers the screen) and out (clears it) over
// seconds; requests queue and run one after another. It is drawn as a grid of squares that grow
// from their centres, sweeping across the screen, until they meet.
#pragma once
#include <deque>
#include <vector>

#include "engine/core/engine.hpp"

namespace orca {

class ScreenFader : public Component {
 public:
  Color fadeColor{0, 0, 0, 1};
  int columns = 16;          // squares across the screen; rows follow its shape
  float sweep = 0.6f;        // 0: all squares grow together; towards 1: one corner leads
  bool realTime = false;     // fade on real time instead of game time
  float amount = 1.0f;       // 0 clear .. 1 covered; a new fader starts covered

  void lateUpdate() override;
  void onEnable() override;
  void onDisable() override;

  // Covers the screen over `seconds`, after the requests before it.
  void fadeIn(float seconds);
  // Clears the screen over `seconds`, after the requests before it.
  void fadeOut(float seconds);
  // Drops the requests not yet begun and stops where it is.
  void clearQueue();

  bool busy() const { return !queue_.empty(); }
  size_t pending() const { return queue_.size(); }
  // One square of the cover, in pixels from the screen's top-left corner.
  struct Square {
    vec2 min;
    vec2 size;
  };
  // The squares that cover the screen at the current amount.
  std::vector<Square> squares(int width, int height) const;

  // The first fader in the scene, or null.
  static ScreenFader* find();
  // Every enabled fader on an active object, in the order they were enabled (for drawing).
  static const std::vector<ScreenFader*>& enabled();

 private:
  struct Request {
    float target;
    float seconds;
  };
  void enqueue(float target, float seconds);
  void advance(double now);
  double now() const;

  std::deque<Request> queue_;
  bool running_ = false;  // the front request has begun
  double begunAt_ = 0;
  float from_ = 0;
};

void describe_ScreenFader();

}  // namespace orca
