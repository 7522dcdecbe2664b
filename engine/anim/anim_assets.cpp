/*
 * Builds animator controllers and animation clips from parsed asset specs. makeController and
 * makeClip are the entry points handed to the asset registry; below them small readers nest the
 * way the data does, keys inside tracks, tracks inside motions, motions and transitions inside
 * states. A reader that meets a bad value records an error on its spec and carries on with a
 * default, so one load can report several problems. Only at the end does a maker look at
 * spec.failed() and return null instead of the asset.
 */
#include "engine/anim/anim_assets.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/anim/motions.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/assets.hpp"

namespace orca {

namespace {

// Looks up the text under `key` in a table of names, matching exactly and with case. A missing key
// quietly gives `def`; an unknown word also gives `def` but records an error that lists the
// choices, so `type: number` reports "'number' is not one of float, int, bool, trigger".
template <class E, size_t N>
E named(const AssetSpec& s, const char* key, const std::array<std::pair<const char*, E>, N>& names, E def) {
  if (!s.has(key)) return def;
  std::string v = s.getString(key);
  for (auto& [n, e] : names)
    if (v == n) return e;
  std::string list;
  for (auto& [n, e] : names) list += std::string(list.empty() ? "" : ", ") + n;
  s.error("'" + v + "' is not one of " + list, key);
  return def;
}

constexpr std::array<std::pair<const char*, AnimatorParameterType>, 4> kTypes{{
    {"float", AnimatorParameterType::Float},
    {"int", AnimatorParameterType::Int},
    {"bool", AnimatorParameterType::Bool},
    {"trigger", AnimatorParameterType::Trigger},
}};
constexpr std::array<std::pair<const char*, AnimatorConditionMode>, 6> kModes{{
    {"if", AnimatorConditionMode::If},
    {"ifNot", AnimatorConditionMode::IfNot},
    {"greater", AnimatorConditionMode::Greater},
    {"less", AnimatorConditionMode::Less},
    {"equals", AnimatorConditionMode::Equals},
    {"notEqual", AnimatorConditionMode::NotEqual},
}};
constexpr std::array<std::pair<const char*, WrapMode>, 4> kWraps{{
    {"Once", WrapMode::Once},
    {"Loop", WrapMode::Loop},
    {"PingPong", WrapMode::PingPong},
    {"ClampForever", WrapMode::ClampForever},
}};

TrackKey readKey(const AssetSpec& k) {
  TrackKey key;
  key.time = k.getFloat("time", 0.0f);
  // The raw node is examined first because a value has two forms: `value: 1` becomes (1, 1, 1),
  // while `value: [0, 0, 0]` is read as a vector. With no value at all the key is zero and the
  // error below is recorded.
  const DataNode* v = k.node().get("value");
  if (v && v->isScalar()) key.value = vec3(k.getFloat("value", 0.0f));
  else key.value = k.getVec3("value", vec3(0.0f));
  if (!v) k.error("a key needs a value");
  // Has to follow the reads above, since it reports the fields that nothing asked for.
  k.reportUnread();
  return key;
}

Motion readMotion(const AssetSpec& m) {
  Motion motion;
  motion.name = m.getString("name");
  motion.target = m.getString("target");
  motion.parameter = m.getString("parameter");
  for (const AssetSpec& t : m.items("tracks")) {
    PropertyTrack track;
    track.property = t.getString("property");
    track.target = t.getString("target");
    if (track.property.empty()) t.error("a track needs a property");
    for (const AssetSpec& k : t.items("keys")) track.keys.push_back(readKey(k));
    t.reportUnread();
    motion.tracks.push_back(std::move(track));
  }
  // When this is null, the setting names below are accepted without a check.
  const std::vector<std::string>* known = AnimMotions::settings(motion.name);
  if (m.node().isMap())
    for (const auto& e : m.node().entries) {
      // These four were handled above. Each other key is taken as a number for the motion, so
      // `{name: doorSwing, target: Hinge, to: 95}` stores values["to"] = 95. As the loop visits
      // every key, this reader has no reportUnread call, unlike its neighbours.
      if (e.key == "name" || e.key == "target" || e.key == "parameter" || e.key == "tracks") continue;
      if (known && std::find(known->begin(), known->end(), e.key) == known->end())
        m.error("motion '" + motion.name + "' has no setting '" + e.key + "'", e.key);
      motion.values[e.key] = m.getFloat(e.key, 0.0f);
    }
  // An empty name is allowed, for a motion made of tracks alone.
  if (!motion.name.empty() && !AnimMotions::find(motion.name))
    m.error("no motion named '" + motion.name + "'", "name");
  return motion;
}

AnimatorTransition readTransition(const AssetSpec& t) {
  AnimatorTransition tr;
  tr.destination = t.getString("to");
  if (tr.destination.empty()) t.error("a transition needs 'to'");
  // The key's presence is what turns the exit time on. Without it the 1.0 read below is stored,
  // but hasExitTime stays false.
  tr.hasExitTime = t.has("exitTime");
  tr.exitTime = t.getFloat("exitTime", 1.0f);
  tr.duration = t.getFloat("duration", 0.0f);
  tr.offset = t.getFloat("offset", 0.0f);
  tr.canTransitionToSelf = t.getBool("canTransitionToSelf", false);
  for (const AssetSpec& c : t.items("conditions")) {
    AnimatorCondition cond;
    cond.parameter = c.getString("parameter");
    cond.mode = named(c, "mode", kModes, AnimatorConditionMode::If);
    cond.threshold = c.getFloat("threshold", 0.0f);
    c.reportUnread();
    tr.conditions.push_back(std::move(cond));
  }
  t.reportUnread();
  return tr;
}

AnimatorState readState(const AssetSpec& s) {
  AnimatorState st;
  st.name = s.getString("name");
  st.length = s.getFloat("length", 1.0f);
  st.speed = s.getFloat("speed", 1.0f);
  st.speedParameter = s.getString("speedParameter");
  st.loop = s.getBool("loop", true);
  if (auto m = s.child("motion")) st.motion = readMotion(*m);
  for (const AssetSpec& t : s.items("transitions")) st.transitions.push_back(readTransition(t));
  s.reportUnread();
  return st;
}

std::shared_ptr<Asset> makeController(const AssetSpec& spec) {
  auto c = std::make_shared<AnimatorController>();
  c->name = spec.name();
  for (const AssetSpec& p : spec.items("parameters")) {
    AnimatorParameter param;
    param.name = p.getString("name");
    param.type = named(p, "type", kTypes, AnimatorParameterType::Float);
    // `default` is read only with the getter that fits the type, and the other two slots stay zero
    // or false. A trigger reads it with none of them, so a default given to a trigger is left for
    // reportUnread.
    param.defaultFloat = param.type == AnimatorParameterType::Float ? p.getFloat("default", 0.0f) : 0.0f;
    param.defaultInt = param.type == AnimatorParameterType::Int ? p.getInt("default", 0) : 0;
    param.defaultBool = param.type == AnimatorParameterType::Bool && p.getBool("default", false);
    p.reportUnread();
    c->parameters.push_back(std::move(param));
  }
  for (const AssetSpec& l : spec.items("layers")) {
    AnimatorLayer layer;
    // The layer is not in the list yet, so the size is its own index: an unnamed first layer
    // becomes "Layer 0".
    layer.name = l.getString("name", "Layer " + std::to_string(c->layers.size()));
    layer.weight = l.getFloat("weight", 1.0f);
    layer.defaultState = l.getString("default");
    for (const AssetSpec& s : l.items("states")) layer.states.push_back(readState(s));
    for (const AssetSpec& t : l.items("anyState")) layer.anyState.push_back(readTransition(t));
    l.reportUnread();
    c->layers.push_back(std::move(layer));
  }
  // Waits until all layers are in, because a transition can name a state that is listed after it.
  for (const std::string& problem : c->validate()) spec.error(problem);
  return spec.failed() ? nullptr : c;
}

std::shared_ptr<Asset> makeClip(const AssetSpec& spec) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = spec.name();
  clip->length = spec.getFloat("length", 1.0f);
  // Written as a negation so that NaN is refused as well; `length <= 0` would let it through.
  if (!(clip->length > 0)) spec.error("length must be above 0", "length");
  clip->wrapMode = named(spec, "wrapMode", kWraps, WrapMode::Once);
  clip->layer = spec.getInt("layer", 0);
  if (auto m = spec.child("motion")) clip->motion = readMotion(*m);
  return spec.failed() ? nullptr : clip;
}

}  // namespace

void registerAnimAssets() {
  Assets::registerGenerator(AnimatorController::kKind, makeController);
  Assets::registerGenerator(AnimationClip::kKind, makeClip);
}

// An empty content path or a missing animation folder counts as success, since having no
// animations is no error. Passing `ec` keeps is_directory from throwing on a path it cannot
// examine.
bool loadAnimationFolder(const std::string& contentDir) {
  std::error_code ec;
  std::string dir = (std::filesystem::path(contentDir) / "animation").string();
  if (contentDir.empty() || !std::filesystem::is_directory(dir, ec)) return true;
  LoadErrors errors;
  Assets::loadFolder(dir, errors);
  for (const LoadError& e : errors) log(e.str());
  return errors.empty();
}

}  // namespace orca
