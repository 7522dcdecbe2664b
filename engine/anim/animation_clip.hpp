// A clip of the single-clip animation component: a length, how it wraps, and its motion.
#pragma once
#include "engine/anim/motion.hpp"
#include "engine/core/asset.hpp"

namespace orca {

// Once: plays to its end and stops there, keeping its end pose. Loop: starts over.
// PingPong: runs back and forth. ClampForever: holds its end pose and keeps playing.
enum class WrapMode { Once = 0, Loop = 1, PingPong = 2, ClampForever = 3 };

class AnimationClip : public Asset {
 public:
  static constexpr const char* kKind = "animation";
  const char* kind() const override { return kKind; }

  float length = 1.0f;  // seconds
  WrapMode wrapMode = WrapMode::Once;
  int layer = 0;  // the layer its state starts on: a clip on a higher layer plays over lower ones
  Motion motion;
};

}  // namespace orca
