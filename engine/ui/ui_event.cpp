/*
 * Runs a control's listener list. invokeAll takes the bound calls first, and invokeBound looks up
 * each one's receiver and operation by name every time it fires, keeping no result between calls.
 * Then come the functions added from code. A bound call that cannot run is logged and skipped, and
 * problem words the reason, both for that log line and for check, which tests a list without
 * calling anything.
 */
#include "engine/ui/ui_event.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {
namespace {

// Follows the base chain, so a call naming a base class also accepts components derived from it.
bool nameMatches(const ComponentType* t, const std::string& wanted) {
  if (wanted.empty()) return true;
  for (; t; t = t->base)
    if (t->name == wanted) return true;
  return false;
}

// The component of `target` that the call names and that has the operation; null when none.
Component* findReceiver(const GameObject& target, const PersistentCall& call, const Operation*& op) {
  for (auto& c : target.components()) {
    const ComponentType* t = c->type();
    if (!t || !nameMatches(t, call.component)) continue;
    // A component of the right class without the operation is passed over and the search goes on.
    // On success op stays set for the caller.
    if ((op = t->op(call.method))) return c.get();
  }
  op = nullptr;
  return nullptr;
}

// Empty text means no fixed argument, so it fits even an operation that takes none. Numbers must
// parse to the end: "12.5" fits Float, but not Int, where strtol stops at the dot.
bool argumentFits(const std::string& a, Operation::Arg kind) {
  if (a.empty()) return true;
  char* end = nullptr;
  switch (kind) {
    case Operation::Arg::Int: std::strtol(a.c_str(), &end, 10); return *end == 0;
    case Operation::Arg::Float: std::strtof(a.c_str(), &end); return *end == 0;
    case Operation::Arg::Bool: return a == "true" || a == "false" || a == "1" || a == "0";
    case Operation::Arg::String: return true;
    case Operation::Arg::None: return false;
  }
  return true;
}

// Returns empty text when the call can run. op is set only once findReceiver succeeds, so the
// argument test has to come last.
std::string problem(const GameObject* target, const PersistentCall& call) {
  if (!call.target.raw()) return "the call of '" + call.method + "' has no target object";
  if (!target) return "the target of the call of '" + call.method + "' was removed";
  const Operation* op = nullptr;
  if (!findReceiver(*target, call, op)) {
    std::string who = call.component.empty() ? "no component" : "no component " + call.component;
    return "'" + target->path() + "' has " + who + " with the operation '" + call.method + "'";
  }
  if (!argumentFits(call.argument, op->arg))
    return "the argument '" + call.argument + "' does not fit the operation '" + call.method + "'";
  return {};
}

}  // namespace

// Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
// function.
int UiEventBase::add(std::function<void(const Value&)> fn) {
  functions_.push_back({nextId_, std::move(fn)});
  return nextId_++;
}

void UiEventBase::removeListener(int id) {
  std::erase_if(functions_, [id](const Function& f) { return f.id == id; });
}

std::vector<std::string> UiEventBase::check(const std::string& where) const {
  std::vector<std::string> out;
  for (const PersistentCall& call : calls)
    if (std::string p = problem(call.target.get(), call); !p.empty()) out.push_back(where + ": " + p);
  return out;
}

std::string UiEventBase::where() const {
  if (!owner_) return std::string("UI ") + field_;
  return owner_->className() + "." + field_ + " on '" + owner_->gameObject().path() + "'";
}

void UiEventBase::invokeBound(const PersistentCall& call, const Value& value) {
  GameObject* target = call.target.get();
  const Operation* op = nullptr;
  Component* c = target ? findReceiver(*target, call, op) : nullptr;
  if (!c || !argumentFits(call.argument, op->arg)) {
    log(where() + ": " + problem(target, call));
    return;
  }
  // Fixed text wins over the control's value: with a slider at 0.5, argument "3" passes the text
  // "3", and an empty argument passes 0.5.
  Value arg = op->arg == Operation::Arg::None ? Value{} : call.argument.empty() ? value : Value{call.argument};
  if (!Engine::exists()) return op->call(*c, arg);
  Engine::get().call(c, call.method.c_str(), [&] { op->call(*c, arg); });
}

void UiEventBase::invokeAll(const Value& value) {
  // Loops over copies, so listeners may change the lists while they run. The functions are copied
  // after the bound calls have run, so one added by a bound call still runs in this pass.
  auto bound = calls;
  for (const PersistentCall& call : bound) invokeBound(call, value);
  auto fns = functions_;
  for (const Function& f : fns) {
    // Caught per function, so one that throws does not keep the later ones from running.
    try {
      f.fn(value);
    } catch (...) {
      if (Engine::exists())
        Engine::get().reportException(const_cast<Component*>(owner_), field_, std::current_exception());
    }
  }
}

// ---- description ----------------------------------------------------------------------

void describe_UiEvents() {
  describeRecord<PersistentCall>("PersistentCall")
      .field<&PersistentCall::target>("target")
      .field<&PersistentCall::component>("component")
      .field<&PersistentCall::method>("method")
      .field<&PersistentCall::argument>("argument");
  describeRecord<UiEvent<>>("UiEvent").field<&UiEvent<>::calls>("calls");
  describeRecord<UiEvent<bool>>("UiEventBool").field<&UiEvent<bool>::calls>("calls");
  describeRecord<UiEvent<int>>("UiEventInt").field<&UiEvent<int>::calls>("calls");
  describeRecord<UiEvent<float>>("UiEventFloat").field<&UiEvent<float>::calls>("calls");
  describeRecord<UiEvent<std::string>>("UiEventString").field<&UiEvent<std::string>::calls>("calls");
}

}  // namespace orca
