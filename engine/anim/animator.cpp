/*
 * Runs an AnimatorController for one object: callers set parameters and start states, and advance
 * steps the layers and then poses. Access to the playing data goes through sync(), which rebuilds
 * params_ and layers_ whenever another controller is assigned, so an index found in the controller
 * also fits those vectors. A wrong name, type or layer does not throw: the setters do nothing and
 * the getters return zero, false or an empty result, mostly after a line to the log through
 * problem().
 */
#include "engine/anim/animator.hpp"

#include <charconv>

#include "engine/anim/anim_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

using Type = AnimatorParameterType;

// Lifecycle.

void Animator::onEnable() {
  // Drops the cached name used in log lines, as the object may have been renamed or moved to
  // another parent while disabled.
  owner_.clear();
  AnimSystem::add(this);
}

void Animator::onDisable() { AnimSystem::remove(this); }

// Parameters.

void Animator::setFloat(std::string_view name, float value) {
  if (int i = param(name, Type::Float, "set"); i >= 0) params_[i].f = value;
}

float Animator::getFloat(std::string_view name) const {
  int i = param(name, Type::Float, "read");
  return i >= 0 ? params_[i].f : 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
  if (int i = param(name, Type::Int, "set"); i >= 0) params_[i].i = value;
}

int Animator::getInteger(std::string_view name) const {
  int i = param(name, Type::Int, "read");
  return i >= 0 ? params_[i].i : 0;
}

void Animator::setBool(std::string_view name, bool value) {
  if (int i = param(name, Type::Bool, "set"); i >= 0) params_[i].b = value;
}

bool Animator::getBool(std::string_view name) const {
  int i = param(name, Type::Bool, "read");
  return i >= 0 && params_[i].b;
}

void Animator::setTrigger(std::string_view name) {
  // A trigger shares the `b` slot with bools. The type check in param() is what keeps setBool from
  // setting a trigger and setTrigger from setting a bool.
  if (int i = param(name, Type::Trigger, "set"); i >= 0) params_[i].b = true;
}

void Animator::resetTrigger(std::string_view name) {
  if (int i = param(name, Type::Trigger, "reset"); i >= 0) params_[i].b = false;
}

// Reads a parameter of whatever type as a number, without logging: an int 3 gives 3.0 and a set
// bool or trigger gives 1.0. The fallback covers both a missing controller and an unknown name.
float Animator::parameterValue(std::string_view name, float fallback) const {
  if (!sync()) return fallback;
  int i = controller->parameterIndex(name);
  if (i < 0) return fallback;
  switch (controller->parameters[i].type) {
    case Type::Float: return params_[i].f;
    case Type::Int: return static_cast<float>(params_[i].i);
    default: return params_[i].b ? 1.0f : 0.0f;
  }
}

// States.

void Animator::play(std::string_view state, int layer, float normalizedTime) {
  // A negative layer asks resolveLayer to search for the state. Its result is -1 or a layer known
  // to have the state, so the stateIndex lookup below cannot miss.
  int l = resolveLayer(state, layer);
  if (l >= 0) start(l, controller->stateIndex(l, state), normalizedTime, 0.0f);
}

// Starts a fade from what is playing now, or from the incoming state when a running fade is at
// least half done. With a fade of 0.4 seconds, an interruption at 0.25 goes on from the incoming
// state, as 0.5 >= 0.4, while one at 0.1 stays with the outgoing one. Asking again for the state
// already being faded to changes nothing; otherwise a call made every frame would keep restarting
// the fade.
void Animator::crossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
  int l = resolveLayer(state, layer);
  if (l < 0) return;
  Layer& L = layers_[l];
  const int target = controller->stateIndex(l, state);
  if (L.fading && L.next.state == target) return;  // already on its way there (asked every frame)
  // Interrupting a fade: go on from whichever state shows more.
  if (L.fading && L.fadeElapsed * 2.0f >= L.fade) L.current = L.next;
  L.fading = false;
  start(l, target, normalizedTime, seconds);
}

AnimatorStateInfo Animator::getCurrentStateInfo(int layer) const {
  return checkLayer(layer) ? info(layer, layers_[layer].current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::getNextStateInfo(int layer) const {
  // Outside a fade `next` may hold a state from an earlier one, so it is not reported.
  if (!checkLayer(layer) || !layers_[layer].fading) return {};
  return info(layer, layers_[layer].next);
}

bool Animator::isInTransition(int layer) const { return checkLayer(layer) && layers_[layer].fading; }

bool Animator::hasState(int layer, std::string_view name) const {
  return sync() && controller->stateIndex(layer, name) >= 0;
}

int Animator::layerCount() const { return sync() ? static_cast<int>(layers_.size()) : 0; }

std::string Animator::getLayerName(int layer) const {
  return checkLayer(layer) ? controller->layers[layer].name : std::string();
}

int Animator::getLayerIndex(std::string_view name) const {
  if (!sync()) return -1;
  for (size_t i = 0; i < controller->layers.size(); ++i)
    if (controller->layers[i].name == name) return static_cast<int>(i);
  return -1;
}

float Animator::getLayerWeight(int layer) const { return checkLayer(layer) ? layers_[layer].weight : 0.0f; }

void Animator::setLayerWeight(int layer, float weight) {
  if (checkLayer(layer)) layers_[layer].weight = glm::clamp(weight, 0.0f, 1.0f);
}

// Answers text keys: "speed", "parameters.<name>", or a layer property such as "state" or
// "normalizedTime" with an optional layer in brackets. Failures return nullopt and put the reason
// in `error`, which may be null, rather than writing to the log.
std::optional<Value> Animator::inspect(std::string_view key, std::string* error) const {
  auto fail = [&](std::string why) -> std::optional<Value> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (!sync()) return fail(owner() + " has no controller");
  if (key == "speed") return Value{speed};
  if (key.starts_with("parameters.")) {
    // 11 is the length of "parameters.".
    std::string_view name = key.substr(11);
    int i = controller->parameterIndex(name);
    if (i < 0) return fail(owner() + ": no parameter '" + std::string(name) + "'");
    switch (controller->parameters[i].type) {
      case Type::Float: return Value{params_[i].f};
      case Type::Int: return Value{params_[i].i};
      default: return Value{params_[i].b};
    }
  }
  int layer = 0;
  std::string_view what = key;
  // "state[1]" splits into "state" and "1", while plain "state" means layer 0. A bracketed part
  // must end the key.
  if (size_t open = key.find('['); open != std::string_view::npos && key.ends_with("]")) {
    what = key.substr(0, open);
    std::string_view num = key.substr(open + 1, key.size() - open - 2);
    auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), layer);
    // The check on `end` refuses trailing characters such as "1x", and empty brackets fail in
    // from_chars itself.
    if (ec != std::errc() || end != num.data() + num.size() || layer < 0 || layer >= layerCount())
      return fail(owner() + ": no layer '" + std::string(num) + "'");
  }
  const Layer& L = layers_[layer];
  if (what == "state") return Value{info(layer, L.current).name};
  if (what == "normalizedTime") return Value{L.current.time};
  if (what == "length") return Value{info(layer, L.current).length};
  if (what == "nextState") return Value{L.fading ? info(layer, L.next).name : std::string()};
  if (what == "inTransition") return Value{L.fading};
  return fail("Animator has nothing called '" + std::string(key) + "'");
}

void Animator::advance(float dt) {
  if (!sync()) return;
  float step = dt * speed;
  // Layers are stepped before the culling test, so state times and transitions go on while the
  // object is out of view; only the posing is skipped.
  for (int l = 0; l < static_cast<int>(layers_.size()); ++l) stepLayer(l, step);
  if (cullingMode == AnimatorCullingMode::CullUpdateTransforms && !drawnLately()) return;
  evaluatePose();
}

// Whether a camera drew anything of the animated object in the last frame or this one.
bool Animator::drawnLately() const {
  // A local struct because the search calls itself. It stops at the first part of the hierarchy
  // that was drawn recently enough, so one visible child keeps the whole object animated.
  struct Walk {
    static bool drawnSince(const Transform& t, int64_t frame) {
      if (t.gameObject().drawnFrame >= frame) return true;
      for (const Transform* c : t.children())
        if (drawnSince(*c, frame)) return true;
      return false;
    }
  };
  // Animators advance before the frame is drawn, so the latest mark is normally one frame old.
  // Asking for the current frame alone would cull objects in plain view.
  return Walk::drawnSince(transform(), engine().time.frameCount - 1);
}

// Helpers.

bool Animator::sync() const {
  // Compares the controller's address, not its contents, so the usual call costs one comparison. A
  // different controller throws away all parameter values and playing states and starts from the
  // defaults; clearing it empties both vectors and returns false. Being const, it can be run from
  // the getters too.
  const AnimatorController* c = controller.get();
  if (c == built_) return c != nullptr;
  built_ = c;
  params_.clear();
  layers_.clear();
  if (!c) return false;
  for (const AnimatorParameter& p : c->parameters) params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  for (const AnimatorLayer& def : c->layers) {
    Layer L;
    L.weight = def.weight;
    // -1 marks a layer without states, which info() turns into an empty result. Otherwise the
    // first state is the start, unless the loop below finds one with the default's name.
    L.current.state = def.states.empty() ? -1 : 0;
    for (size_t s = 0; s < def.states.size(); ++s)
      if (def.states[s].name == def.defaultState) L.current.state = static_cast<int>(s);
    layers_.push_back(L);
  }
  return true;
}

// Finds a parameter and checks its type, returning its index or -1 after logging why. `verb` only
// fills in the message. Callers must test for -1 before indexing params_.
int Animator::param(std::string_view name, Type type, const char* verb) const {
  if (!sync()) {
    problem("cannot " + std::string(verb) + " parameter '" + std::string(name) + "': no controller");
    return -1;
  }
  int i = controller->parameterIndex(name);
  if (i < 0) {
    problem("no " + std::string(parameterTypeName(type)) + " parameter '" + std::string(name) +
            "' in controller '" + controller->name + "'");
  } else if (controller->parameters[i].type != type) {
    problem("parameter '" + std::string(name) + "' is a " + parameterTypeName(controller->parameters[i].type) +
            ", not a " + parameterTypeName(type));
    // Throws away the index that was found, so that a setter cannot write the wrong slot of a
    // parameter of another type.
    i = -1;
  }
  return i;
}

int Animator::resolveLayer(std::string_view state, int layer) const {
  if (!sync()) {
    problem("cannot play '" + std::string(state) + "': no controller");
    return -1;
  }
  // A negative layer means any: the first layer that has the state wins, so a name used on layers
  // 1 and 2 resolves to 1. With an explicit layer the state must be on that layer, and the others
  // are not searched.
  if (layer < 0) {
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
      if (controller->stateIndex(l, state) >= 0) return l;
    problem("no state '" + std::string(state) + "' in controller '" + controller->name + "'");
    return -1;
  }
  if (!checkLayer(layer)) return -1;
  if (controller->stateIndex(layer, state) >= 0) return layer;
  problem("no state '" + std::string(state) + "' on layer " + std::to_string(layer) + " ('" +
          controller->layers[layer].name + "') of controller '" + controller->name + "'");
  return -1;
}

// Calls sync() first so that the range test uses the layers of the controller assigned now. A
// missing controller returns false without a log line, while a bad index is logged.
bool Animator::checkLayer(int layer) const {
  if (!sync()) return false;
  if (layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
  problem("no layer " + std::to_string(layer) + " in controller '" + controller->name + "'");
  return false;
}

void Animator::problem(const std::string& what) const { problems_.write(owner() + ": " + what); }

const std::string& Animator::owner() const {
  // Built on first use and kept, since most frames need no message and the path has to be put
  // together.
  if (owner_.empty()) owner_ = "Animator on '" + gameObject().path() + "'";
  return owner_;
}

AnimatorStateInfo Animator::info(int layer, const Playing& p) const {
  if (p.state < 0) return {};
  const AnimatorState& s = stateOf(layer, p);
  return {s.name, p.time, s.length, s.speed, s.loop};
}

// Needs a valid layer and a state of 0 or more; info() tests for -1 before calling it.
const AnimatorState& Animator::stateOf(int layer, const Playing& p) const {
  return controller->layers[layer].states[p.state];
}

void describe_Animator() {
  describeEnum<AnimatorUpdateMode>("AnimatorUpdateMode", {{"Normal", 0}, {"UnscaledTime", 1}});
  describeEnum<AnimatorCullingMode>("AnimatorCullingMode", {{"AlwaysAnimate", 0}, {"CullUpdateTransforms", 1}});
  describe<Animator>("Animator")
      .field<&Animator::controller>("controller")
      .field<&Animator::speed>("speed")
      .field<&Animator::updateMode>("updateMode")
      .field<&Animator::cullingMode>("cullingMode");
}

}  // namespace orca
