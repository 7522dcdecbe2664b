/*
 * Looks up a controller's parameters and states by name and checks a whole definition, collecting
 * each problem as a line of text. Both lookups are linear scans that return an index or -1, and
 * the checks are built on them. Validation walks from layers to states to transitions, passing one
 * output vector down by reference. Nothing here changes the controller or logs; what to do with
 * the lines is left to the caller.
 */
#include "engine/anim/animator_controller.hpp"

#include <set>

namespace orca {

namespace {

using Type = AnimatorParameterType;
using Mode = AnimatorConditionMode;

// Equality is kept to ints because Animator::holds compares the parameter's int field for these
// two modes, not its float.
bool fits(Mode mode, Type type) {
  switch (mode) {
    case Mode::If:
    case Mode::IfNot: return type == Type::Bool || type == Type::Trigger;
    case Mode::Greater:
    case Mode::Less: return type == Type::Float || type == Type::Int;
    case Mode::Equals:
    case Mode::NotEqual: return type == Type::Int;
  }
  return false;
}

void checkTransition(const AnimatorController& c, int layer, const AnimatorTransition& t,
                     const std::string& where, std::vector<std::string>& out) {
  // The search stays within the given layer, so a destination that exists only on another layer is
  // reported too.
  if (c.stateIndex(layer, t.destination) < 0)
    out.push_back(where + ": no state '" + t.destination + "' to go to");
  if (t.duration < 0) out.push_back(where + ": negative duration");
  for (const AnimatorCondition& cond : t.conditions) {
    int p = c.parameterIndex(cond.parameter);
    if (p < 0) {
      out.push_back(where + ": no parameter '" + cond.parameter + "'");
    } else if (!fits(cond.mode, c.parameters[p].type)) {
      out.push_back(where + ": the condition does not fit the " +
                    parameterTypeName(c.parameters[p].type) + " parameter '" + cond.parameter + "'");
    }
  }
}

void checkState(const AnimatorController& c, int l, const AnimatorState& s, std::vector<std::string>& out) {
  const std::string where = "layer '" + c.layers[l].name + "' state '" + s.name + "'";
  // Written as a negation so that NaN is reported along with zero and negative lengths.
  if (!(s.length > 0)) out.push_back(where + ": length must be above 0");
  if (!s.speedParameter.empty() && c.parameterIndex(s.speedParameter) < 0)
    out.push_back(where + ": no speed parameter '" + s.speedParameter + "'");
  if (!s.motion.parameter.empty() && c.parameterIndex(s.motion.parameter) < 0)
    out.push_back(where + ": no motion parameter '" + s.motion.parameter + "'");
  for (const AnimatorTransition& t : s.transitions)
    checkTransition(c, l, t, where + " transition to '" + t.destination + "'", out);
}

}  // namespace

const char* parameterTypeName(AnimatorParameterType t) {
  switch (t) {
    case Type::Float: return "float";
    case Type::Int: return "int";
    case Type::Bool: return "bool";
    case Type::Trigger: return "trigger";
  }
  return "?";
}

// The first match wins, so a second parameter of the same name can't be reached by name.
int AnimatorController::parameterIndex(std::string_view n) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::stateIndex(int layer, std::string_view n) const {
  // An out-of-range layer, -1 included, reads as "not found", so callers need not check it first.
  if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
  const auto& states = layers[layer].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == n) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> AnimatorController::validate() const {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (const AnimatorParameter& p : parameters)
    if (!seen.insert(p.name).second) out.push_back("parameter '" + p.name + "' is defined twice");
  if (layers.empty()) out.push_back("no layers");
  for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
    const AnimatorLayer& layer = layers[l];
    // Started afresh for each layer, so the same state name on two layers is no problem.
    std::set<std::string> names;
    if (layer.states.empty()) out.push_back("layer '" + layer.name + "' has no states");
    // A layer without states that names a default gets two lines, this one and the one above.
    if (!layer.defaultState.empty() && stateIndex(l, layer.defaultState) < 0)
      out.push_back("layer '" + layer.name + "': no default state '" + layer.defaultState + "'");
    for (const AnimatorState& s : layer.states) {
      if (!names.insert(s.name).second)
        out.push_back("layer '" + layer.name + "' state '" + s.name + "' is defined twice");
      checkState(*this, l, s, out);
    }
    for (const AnimatorTransition& t : layer.anyState)
      checkTransition(*this, l, t, "layer '" + layer.name + "' any-state transition to '" + t.destination + "'", out);
  }
  return out;
}

}  // namespace orca
