// A state machine playing a controller: named float, int, bool and trigger parameters, and
// states on layers that change by transitions, by playing and by cross-fading. A disabled
// animator stands still. Unknown parameter and state names are scene-data errors: one clear
// log line each (once per animator), and nothing else happens.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/anim/motions.hpp"
#include "engine/anim/pose.hpp"
#include "engine/core/component.hpp"

namespace orca {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };
// CullUpdateTransforms: while no camera draws anything of the animated object (off screen, or a
// run without drawing), its states and events go on but the pose is not written. For animation
// that only shows (a fish's tail), not for motion the game reads (a moving school, a door).
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1 };

struct AnimatorStateInfo {
  std::string name;           // empty when the layer plays nothing
  float normalizedTime = 0;   // loops played: 3 is three loops in
  float length = 0;           // seconds of one loop
  float speed = 1;
  bool loop = false;
  bool isName(std::string_view n) const { return !name.empty() && name == n; }
};

class Animator : public Component {
 public:
  AssetPtr<AnimatorController> controller;
  float speed = 1.0f;  // playback speed of every state
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;  // game time, or real time
  AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

  void onEnable() override;
  void onDisable() override;

  // Parameters by name.
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  // A trigger stays set until a transition that tests it fires (which clears it) or it is reset.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  // Any parameter as a number (bools and triggers as 0 or 1), without logging: for motions.
  float parameterValue(std::string_view name, float fallback) const;

  // States. Layer -1 is the first layer that has the state.
  // Plays the state at once from `normalizedTime` (3 is three loops in; past the end of a
  // non-looping state it shows its end pose), ending any cross-fade on that layer.
  void play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
  // Fades from what the layer plays to the state over `seconds` of the animator's clock (from
  // the state to a fresh start of itself when it is already playing). Asking again for the
  // state a fade is heading to changes nothing.
  void crossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0.0f);
  // During a cross-fade the current state is the one fading out; the next is the one coming.
  AnimatorStateInfo getCurrentStateInfo(int layer) const;
  AnimatorStateInfo getNextStateInfo(int layer) const;
  bool isInTransition(int layer) const;
  bool hasState(int layer, std::string_view name) const;
  int layerCount() const;
  std::string getLayerName(int layer) const;
  int getLayerIndex(std::string_view name) const;  // -1 when absent
  float getLayerWeight(int layer) const;
  void setLayerWeight(int layer, float weight);

  // Reads for scenarios and tests: "state", "normalizedTime", "length", "nextState" and
  // "inTransition" of layer 0, or of layer n with "[n]" ("state[1]"); "speed"; and
  // "parameters.<name>". Nothing, with `error` set, for a key it does not know.
  std::optional<Value> inspect(std::string_view key, std::string* error = nullptr) const;

  // Advances by `dt` seconds of its clock and poses the object. The animation system calls
  // it once a frame for every enabled animator; tests may call it directly.
  void advance(float dt);

 private:
  struct Playing {
    int state = -1;
    float time = 0.0f;
    float prevTime = 0.0f;
  };
  struct Layer {
    Playing current;
    Playing next;
    bool fading = false;
    float fade = 0.0f;
    float fadeElapsed = 0.0f;
    float weight = 1.0f;
  };
  struct Param {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };

  bool sync() const;
  bool drawnLately() const;
  const AnimatorState& stateOf(int layer, const Playing& p) const;
  int param(std::string_view name, AnimatorParameterType type, const char* verb) const;
  int resolveLayer(std::string_view state, int layer) const;
  bool checkLayer(int layer) const;
  void problem(const std::string& what) const;
  const std::string& owner() const;

  // The state machine (animator_layers.cpp).
  void stepLayer(int l, float step);
  void advancePlaying(int l, Playing& p, float step);
  void tryTransitions(int l);
  bool passes(int l, const AnimatorTransition& t) const;
  bool holds(const AnimatorCondition& c) const;
  void fire(int l, const AnimatorTransition& t);
  void start(int l, int state, float normalizedTime, float seconds);
  void evaluatePose();
  AnimatorStateInfo info(int layer, const Playing& p) const;

  mutable const AnimatorController* built_ = nullptr;
  mutable std::vector<Param> params_;
  mutable std::vector<Layer> layers_;
  mutable OnceLog problems_;
  mutable std::string owner_;
  Pose pose_;
};

}  // namespace orca
