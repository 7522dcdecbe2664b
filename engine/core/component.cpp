/*
 * Turns changes in a component's enabled flag, its object's activity and its scene's liveness into
 * lifecycle calls. setEnabled and the engine both go through refreshActive, which compares the
 * wanted state with inLists_ and acts only on a difference. runDestroy is the one-way end: it sets
 * destroyed_, after which refreshActive and startSequence do nothing. Sequences and delayed calls
 * are handed to the engine's scheduler with this component as their owner.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/reflect/type.hpp"

namespace orca {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

std::string Component::className() const {
  if (type_) return type_->name;
  return typeid(*this).name();
}

void Component::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  refreshActive();
}

void Component::refreshActive() {
  if (destroyed_ || !object_) return;
  Scene* s = object_->scene();
  bool objectLive = s && s->live() && object_->activeInHierarchy();
  Engine* eng = Engine::exists() ? &Engine::get() : nullptr;
  if (objectLive && !awoken_) {
    awoken_ = true;
    if (eng) eng->call(this, "awake", [this] { awake(); });
    // awake() can destroy this component or deactivate its object, so both are checked again
    // before it is listed.
    if (destroyed_) return;
    objectLive = object_->scene() && object_->scene()->live() && object_->activeInHierarchy();
  }
  // Tests the object rather than `want`: clearing only the enabled flag leaves sequences running.
  if (!objectLive && !sequences.empty()) stopAllSequences();
  bool want = objectLive && enabled_;
  if (want == inLists_) return;
  // Set before the callbacks, so a setEnabled call made inside onEnable or onDisable compares
  // against the new state.
  inLists_ = want;
  if (!eng) return;
  if (want) {
    eng->listAdd(this);
    if (!started_) eng->scheduleStart(this);
    eng->call(this, "onEnable", [this] { onEnable(); });
  } else {
    eng->listRemove(this);
    eng->call(this, "onDisable", [this] { onDisable(); });
  }
}

void Component::runDestroy() {
  if (destroyed_) return;
  Engine* eng = Engine::exists() ? &Engine::get() : nullptr;
  if (inLists_) {
    inLists_ = false;
    if (eng) {
      eng->listRemove(this);
      eng->call(this, "onDisable", [this] { onDisable(); });
    }
  }
  // A component that never awoke gets no onDestroy.
  if (awoken_ && eng) eng->call(this, "onDestroy", [this] { onDestroy(); });
  destroyed_ = true;
  stopAllSequences();
  if (eng) eng->scheduler().cancelInvokes(this);
  if (type_)
    for (const ComponentType* t = type_; t; t = t->base)
      for (auto& clear : t->instanceClearers) clear(this);
}

SequenceHandle Component::startSequence(Co co) {
  // A refused sequence is freed along with `co`, its body never entered, because a Co suspends at
  // its start.
  if (destroyed_ || !object_ || !object_->activeInHierarchy()) {
    log("Sequence not started: object '" + (object_ ? object_->name : std::string()) + "' is inactive");
    return {};
  }
  return Engine::get().scheduler().start(this, std::move(co));
}

SequenceHandle Component::startSequence(std::string_view op) {
  const Operation* o = type_ ? type_->op(op) : nullptr;
  if (!o || !o->sequence) {
    log("Sequence not started: " + className() + " has no sequence '" + std::string(op) + "'");
    return {};
  }
  o->call(*this, {});
  return sequences.empty() ? SequenceHandle{} : sequences.back();
}

void Component::stopSequence(SequenceHandle h) {
  if (Engine::exists()) Engine::get().scheduler().stop(h);
}

void Component::stopAllSequences() {
  if (!Engine::exists()) return;
  // Looping over a copy stays valid if stopping a sequence changes `sequences`.
  auto copy = sequences;
  for (auto h : copy) Engine::get().scheduler().stop(h);
}

void Component::invoke(std::string_view op, float delay) {
  Engine::get().scheduler().invoke(this, std::string(op), delay, -1.0);
}

void Component::invokeRepeating(std::string_view op, float delay, float interval) {
  Engine::get().scheduler().invoke(this, std::string(op), delay, interval);
}

void Component::cancelInvoke() { Engine::get().scheduler().cancelInvokes(this); }
void Component::cancelInvoke(std::string_view op) { Engine::get().scheduler().cancelInvokes(this, op); }
bool Component::isInvoking(std::string_view op) const { return Engine::get().scheduler().invoking(this, op); }

}  // namespace orca
