// The older single-clip animation component: clips by name, the default clip played on
// start, per-clip states with their own speed, cross-fades, and mixing transforms that
// limit a clip to one part (a bone) and its children. Higher state layers override lower.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/motions.hpp"
#include "engine/anim/pose.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace orca {

// The playing state of one clip.
struct AnimationState {
  std::string name;
  AssetPtr<AnimationClip> clip;
  float speed = 1.0f;
  float time = 0.0f;    // seconds
  float weight = 0.0f;
  bool enabled = false;  // playing
  int layer = 0;
  WrapMode wrapMode = WrapMode::Once;

  float length() const { return clip ? clip->length : 0.0f; }
  float normalizedTime() const;
  // Limits the clip to `part` and, when `recursive`, its children (one part at a time: a
  // second call replaces the first).
  void addMixingTransform(Transform& part, bool recursive = true);
  void removeMixingTransform(Transform& part);

  // Internal.
  Ref<GameObject> mix;
  bool mixRecursive = true;
  float fadeTarget = 0.0f;
  float fadeRate = 0.0f;  // weight per second; 0 when not fading
};

class Animation : public Component {
 public:
  AssetPtr<AnimationClip> clip;                 // the default clip
  std::vector<AssetPtr<AnimationClip>> clips;  // every clip it can play, by name
  bool playAutomatically = true;               // play the default clip when it first starts

  void onEnable() override;
  void onDisable() override;

  // Plays the default clip / the named clip from its start, stopping the others of its layer.
  bool play();
  bool play(std::string_view name);
  // Fades the named clip in and the others of its layer out over `seconds`.
  void crossFade(std::string_view name, float seconds = 0.3f);
  void stop();
  void stop(std::string_view name);
  bool isPlaying() const;
  bool isPlaying(std::string_view name) const;
  // The state of a clip, for its speed, time, layer and mixing transform; null (with one log
  // line) when it has no clip of that name.
  AnimationState* state(std::string_view name);
  size_t clipCount();
  // Adds a clip under its asset name (or `name` when given), replacing one of that name.
  void addClip(AssetPtr<AnimationClip> c, std::string name = {});

  // Advances by `dt` seconds and poses the object (the animation system calls it).
  void advance(float dt);

 private:
  void sync();
  AnimationState* find(std::string_view name);
  void rewind(AnimationState& s);
  void stepState(AnimationState& s, float dt);
  void evaluatePose();
  void problem(const std::string& what);

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<AssetPtr<AnimationClip>> synced_;
  AssetPtr<AnimationClip> syncedDefault_;
  bool playedOnce_ = false;
  Pose pose_;
  OnceLog problems_;
};

}  // namespace orca
