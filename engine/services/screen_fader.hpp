// A full-screen cover in its colour that fades in (covers the screen) and out (clears it) over
// seconds; requests queue and run one after another. It draws as a grid of squares that grow
// from their centres, sweeping from the top-left corner, until they meet. It is a UI graphic:
// put it on a rectangle stretched over a canvas, or make the standard one with `create`.
#pragma once
#include <deque>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/graphic.hpp"

namespace orca {

class ScreenFader : public Graphic {
 public:
  ScreenFader();

  int columns = 16;       // squares across the screen; rows follow its shape
  float sweep = 0.6f;     // 0: all squares grow together; towards 1: the top-left leads
  bool realTime = false;  // fade on real time instead of game time
  float amount = 1.0f;    // 0 clear .. 1 covered; a new fader starts covered

  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

  // Covers the screen over `seconds`, after the requests before it.
  void fadeIn(float seconds);
  // Clears the screen over `seconds`, after the requests before it.
  void fadeOut(float seconds);
  // Drops the requests not yet begun and stops where it is.
  void clearQueue();

  bool busy() const { return !queue_.empty(); }
  size_t pending() const { return queue_.size(); }

  // One square of the cover, from the top-left corner of the area covered.
  struct Square {
    vec2 min;
    vec2 size;
  };
  // The squares that cover an area of that size at the current amount.
  std::vector<Square> squares(float width, float height) const;
  void populate(DrawList& out, const DrawContext& ctx) override;

  // The first fader in the scene, or null.
  static ScreenFader* find();
  // Every enabled fader on an active object, in the order they were enabled.
  static const std::vector<ScreenFader*>& enabled();
  // The standard fader: a canvas drawn over the other canvases (sort order `sortingOrder`)
  // holding a cover stretched over the screen. Returns the cover's fader.
  static ScreenFader* create(Transform* parent = nullptr, int sortingOrder = 1000);
  // The same as a template file would give it, for the template store (the app adds it under
  // the name kTemplate; a content file of that name takes its place).
  static constexpr const char* kTemplate = "ScreenFader";
  static const char* templateText();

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
