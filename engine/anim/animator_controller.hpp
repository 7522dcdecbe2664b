// The controller asset an Animator plays: named parameters, layers of states, and the
// transitions between them. Built in code or generated from a "controller" asset entry.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/motion.hpp"
#include "engine/core/asset.hpp"

namespace orca {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

// If/IfNot test a bool or trigger; Greater/Less a float or int; Equals/NotEqual an int.
struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  std::string destination;  // a state of the same layer
  std::vector<AnimatorCondition> conditions;  // all must hold; triggers among them are consumed
  bool hasExitTime = false;
  float exitTime = 1.0f;    // normalised time of the source state from which it may fire
  float duration = 0.0f;    // seconds of cross-fade; 0 switches at once
  float offset = 0.0f;      // normalised time the destination starts at
  bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds of one loop at speed 1
  float speed = 1.0f;
  std::string speedParameter;  // a float parameter multiplying the speed; empty: none
  bool loop = true;
  Motion motion;
  std::vector<AnimatorTransition> transitions;  // tested in order
};

struct AnimatorLayer {
  std::string name;
  float weight = 1.0f;        // the first layer always plays at 1
  std::string defaultState;   // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyState;  // tested before the current state's own
};

class AnimatorController : public Asset {
 public:
  static constexpr const char* kKind = "controller";
  const char* kind() const override { return kKind; }

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  int parameterIndex(std::string_view name) const;
  int stateIndex(int layer, std::string_view name) const;
  // Every problem of the definition (unknown states and parameters, conditions that do not
  // fit their parameter, bad lengths), one line each; empty when it is sound.
  std::vector<std::string> validate() const;
};

const char* parameterTypeName(AnimatorParameterType t);

}  // namespace orca
