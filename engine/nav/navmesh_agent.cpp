/*
 * Answers an agent's movement calls by passing them to the current NavSystem, which holds the
 * crowd state behind slot_. While slot_ is -1 the agent is off the mesh, and the getters answer
 * from its own fields and transform; a destination set then waits in requested_. With a slot they
 * read the system's view of the agent without a null check on current(), so slot_ must not outlive
 * the system.
 */
#include "engine/nav/navmesh_agent.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/nav/nav_system.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
bool finite(vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

// Lifecycle.

void NavMeshAgent::onEnable() { NavSystem::add(this); }

void NavMeshAgent::onDisable() { NavSystem::remove(this); }

// Operations.

bool NavMeshAgent::setDestination(vec3 target) {
  NavSystem* s = NavSystem::current();
  if (!s) {
    problem("it cannot move: there is no navigation system");
    return false;
  }
  if (!isActiveAndEnabled()) {
    problem("it cannot move while it is disabled or its object inactive");
    return false;
  }
  if (!finite(target)) {
    problem("its destination is not a finite point");
    return false;
  }
  // request() gets the agent with the new destination already in place, so the old one is saved
  // here and put back at the end on a refusal.
  const bool oldWants = wantsDestination_;
  const vec3 oldRequested = requested_;
  wantsDestination_ = true;
  requested_ = target;
  remainingStamp_ = ~0ull;
  if (slot_ < 0) {
    if (!s->upToDate()) return true;  // goes once the scene's mesh is built and it is placed
    problem("it cannot move: it is not on the navigation mesh");
  } else if (s->request(*this)) {
    return true;
  }
  wantsDestination_ = oldWants;
  requested_ = oldRequested;
  return false;
}

// The point on the mesh while the agent has a slot, the raw request while it has none, and the
// agent's own place when nothing is wanted.
vec3 NavMeshAgent::destination() const {
  if (!wantsDestination_) return nextPosition();
  return slot_ >= 0 ? target_ : requested_;
}

bool NavMeshAgent::pathPending() const {
  if (slot_ < 0) return wantsDestination_;
  return NavSystem::current()->view(*this).path == NavSystem::PathState::Pending;
}

bool NavMeshAgent::hasPath() const {
  return slot_ >= 0 && NavSystem::current()->view(*this).path == NavSystem::PathState::Valid;
}

float NavMeshAgent::remainingDistance() const {
  if (slot_ < 0) return wantsDestination_ ? kInf : 0.0f;
  NavSystem* s = NavSystem::current();
  switch (s->view(*this).path) {
    case NavSystem::PathState::None: return 0.0f;
    case NavSystem::PathState::Valid: return s->remaining(*this);
    // A pending path lands here: its length is not known yet, so no arrival test against a small
    // distance can pass.
    default: return kInf;
  }
}

vec3 NavMeshAgent::velocity() const { return slot_ >= 0 ? NavSystem::current()->view(*this).velocity : vec3(0.0f); }

vec3 NavMeshAgent::nextPosition() const {
  // The object's position already includes its height, so no offset is added; on the mesh, a point
  // at height 1 with a baseOffset of 0.25 gives 1.25.
  if (slot_ < 0) return transform().position();
  return NavSystem::current()->view(*this).position + vec3(0.0f, baseOffset, 0.0f);
}

bool NavMeshAgent::warp(vec3 position) {
  NavSystem* s = NavSystem::current();
  if (!s || !isActiveAndEnabled()) {
    problem("it cannot be warped while it is disabled or there is no navigation system");
    return false;
  }
  if (!finite(position)) {
    problem("it cannot be warped to a point that is not finite");
    return false;
  }
  return s->warp(*this, position);
}

void NavMeshAgent::resetPath() {
  // Cleared before the system is looked up, so the wish is dropped even without one.
  wantsDestination_ = false;
  if (NavSystem* s = NavSystem::current()) s->reset(*this);
}

std::vector<vec3> NavMeshAgent::pathCorners() const {
  NavSystem* s = NavSystem::current();
  return s ? s->corners(*this) : std::vector<vec3>{};
}

// Helpers.

void NavMeshAgent::problem(const std::string& what) const {
  // The text itself is the key and the list lasts as long as the agent, so a message with a
  // changing value in it would be logged again for each value.
  if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return;
  reported_.push_back(what);
  log("NavMeshAgent on '" + gameObject().path() + "': " + what);
}

void describe_NavMeshAgent() {
  describe<NavMeshAgent>("NavMeshAgent")
      .field<&NavMeshAgent::speed>("speed")
      .field<&NavMeshAgent::angularSpeed>("angularSpeed")
      .field<&NavMeshAgent::acceleration>("acceleration")
      .field<&NavMeshAgent::stoppingDistance>("stoppingDistance")
      .field<&NavMeshAgent::radius>("radius")
      .field<&NavMeshAgent::height>("height")
      .field<&NavMeshAgent::baseOffset>("baseOffset")
      .field<&NavMeshAgent::updatePosition>("updatePosition")
      .field<&NavMeshAgent::updateRotation>("updateRotation")
      .field<&NavMeshAgent::isStopped>("isStopped")
      .op("ResetPath", &NavMeshAgent::resetPath);
}

}  // namespace orca
