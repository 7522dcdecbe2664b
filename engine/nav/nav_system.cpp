// The DetourCrowd backend of the navigation system: one crowd on the current mesh, agents
// placed on it with their parameters, the crowd stepped, and objects moved and turned.
#include "engine/nav/nav_system.hpp"

#include <recastnavigation/DetourCrowd.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.hpp"
#include "engine/nav/detour_mesh.hpp"
#include "engine/nav/navmesh_agent.hpp"

namespace orca {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kFirstCapacity = 128;
// The mesh covers the walkable ground this far round every agent and destination (rounded out
// to squares of kAreaGrid); a goal beyond it is walked towards as far as the mesh goes.
constexpr float kAgentReach = 25.0f;
constexpr float kAreaGrid = 16.0f;
// Which of the avoidance presets below agents use: the finest while the crowd is small, coarser
// ones as it grows, so that a step costs about the same per agent however many there are
// (avoidance samples velocities against every neighbour, and a denser crowd has more).
int avoidanceFor(size_t agents) { return agents <= 32 ? 2 : agents <= 96 ? 1 : 0; }

// The system that the static add and remove work on: the one constructed last, or null once that
// one is destroyed.
NavSystem* g_current = nullptr;

// The registered agents, kept outside the system so that they can register before one exists. The
// pointers are not owned: an agent must be removed before it is destroyed.
std::vector<NavMeshAgent*>& agents() {
  static std::vector<NavMeshAgent*> a;
  return a;
}

// How far around a point to search for the mesh, as half sizes of a box. An agent of radius 1 and
// height 3 searches 4 units sideways and 6 up and down; small agents still get 2 and 4.
vec3 halfExtents(const NavMeshAgent& a) {
  float r = std::max(2.0f, a.radius * 4.0f);
  return {r, std::max(4.0f, a.height * 2.0f), r};
}

// The agent's base offset as a lift above the mesh (none for a bad number).
vec3 lift(const NavMeshAgent& a) { return {0.0f, std::isfinite(a.baseOffset) ? a.baseOffset : 0.0f, 0.0f}; }

// Turns the agent's settings into Detour's, keeping sizes at 0.01 or more and speed and
// acceleration from going negative. The ranges grow with the radius: at 0.5 it looks for
// neighbours within 6 units and for path shortcuts within 15.
dtCrowdAgentParams paramsOf(const NavMeshAgent& a, float maxSpeed, int avoidance) {
  dtCrowdAgentParams p{};
  p.radius = std::max(0.01f, a.radius);
  p.height = std::max(0.01f, a.height);
  p.maxAcceleration = std::max(0.0f, a.acceleration);
  p.maxSpeed = std::max(0.0f, maxSpeed);
  p.collisionQueryRange = p.radius * 12.0f;
  p.pathOptimizationRange = p.radius * 30.0f;
  p.separationWeight = 2.0f;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                  DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  p.obstacleAvoidanceType = static_cast<unsigned char>(avoidance);
  return p;
}

}  // namespace

// Owns the Detour crowd together with the limits it was initialised with. An agent wider than
// maxRadius, or one too many for the capacity, needs a whole new crowd, which place arranges.
struct NavSystem::Crowd {
  dtCrowd* crowd = dtAllocCrowd();
  int capacity = 0;
  float maxRadius = 0.0f;
  ~Crowd() { dtFreeCrowd(crowd); }
};

NavSystem::NavSystem() { g_current = this; }

// The slots index this system's crowd, so they are cleared for agents that outlive it. The global
// is left alone if a newer system has replaced this one.
NavSystem::~NavSystem() {
  for (NavMeshAgent* a : agents()) a->slot_ = -1;
  if (g_current == this) g_current = nullptr;
}

NavSystem* NavSystem::current() { return g_current; }

void NavSystem::sceneActivated(Scene&) { update(); }

void NavSystem::beginFrame() { update(); }

// One step of the crowd: prepare pushes changed settings and moved objects in, Detour moves the
// agents, and finish writes the results back to the objects.
void NavSystem::afterUpdate() {
  if (!crowd_) return;
  const float dt = engine().time.deltaTime;
  // The slot is checked afresh for each agent, because preparing one may rebuild the crowd and
  // change the slots of the others.
  for (size_t i = 0; i < agents().size(); ++i)
    if (agents()[i]->slot_ >= 0) prepare(*agents()[i]);
  if (dt > 0.0f) crowd_->crowd->update(dt, nullptr);
  // Counted even when no time passes; the new number makes the remaining distances cached in
  // earlier steps stale.
  ++steps_;
  for (NavMeshAgent* a : agents())
    if (a->slot_ >= 0) finish(*a, dt);
}

bool NavSystem::upToDate() const { return builtGeneration_ == NavMeshBuilder::generation(); }

const NavMesh* NavSystem::mesh() {
  refresh();
  return mesh_.get();
}

// Returns with the mesh brought up to date. A build under way is taken in first, since it may
// already match the current generation; only if it does not is another one made here.
void NavSystem::refresh() {
  fitToAgents();
  if (task_) {
    auto task = std::move(task_);
    install(task->result(), task->generation());
  }
  if (!upToDate()) install(NavMeshBuilder::build(), NavMeshBuilder::generation());
}

// The per-frame counterpart of refresh. When builds are not waited for, an unfinished one is left
// for a later frame, and the old mesh and crowd stay in use meanwhile.
void NavSystem::update() {
  fitToAgents();
  if (task_ && (waitForBuilds_ || task_->ready())) {
    auto task = std::move(task_);
    install(task->result(), task->generation());
  }
  // One build runs at a time: a change made during a build is picked up after that build is
  // installed, when the generations still differ.
  if (task_ || upToDate() || agents().empty()) return;
  task_ = NavMeshBuilder::buildInBackground();
  if (waitForBuilds_ || task_->ready()) {
    auto task = std::move(task_);
    install(task->result(), task->generation());
  }
}

void NavSystem::fitToAgents() {
  if (agents().empty()) {
    hasArea_ = false;
    return NavMeshBuilder::fitAgents(std::nullopt);
  }
  const NavAgentSize fallback;
  // The maxima start at zero and the minimum at infinity. Agents of radius 0.5 and 1 with heights
  // 2 and 1 give radius 1, height 2 and lowest 1.
  NavAgentSize size{0.0f, 0.0f, kInf};
  for (const NavMeshAgent* a : agents()) {
    const vec3 p = a->transform().position();
    if (std::isfinite(p.x) && std::isfinite(p.z)) growArea(p);
    if (a->wantsDestination_ && std::isfinite(a->requested_.x) && std::isfinite(a->requested_.z))
      growArea(a->requested_);
    // A size that is not finite or not positive counts as the default one, so that one bad agent
    // does not spoil the mesh for the rest.
    const float r = std::isfinite(a->radius) && a->radius > 0.0f ? a->radius : fallback.radius;
    const float h = std::isfinite(a->height) && a->height > 0.0f ? a->height : fallback.height;
    size.radius = std::max(size.radius, r);
    size.height = std::max(size.height, h);
    size.lowest = std::min(size.lowest, h);
  }
  if (hasArea_) size.areaMin = areaMin_, size.areaMax = areaMax_;
  NavMeshBuilder::fitAgents(size);
}

// The whole reach around the point must lie inside the area, not just the point. With an area from
// -16 to 48, x = 20 is covered (-5 to 45) but x = 30 is not (5 to 55).
bool NavSystem::covers(vec3 at) const {
  const vec2 p(at.x, at.z);
  return hasArea_ && glm::all(glm::greaterThanEqual(p - kAgentReach, areaMin_)) &&
         glm::all(glm::lessThanEqual(p + kAgentReach, areaMax_));
}

void NavSystem::growArea(vec3 at) {
  // The ground within reach of it, in whole squares of the grid, so that agents moving about
  // inside the squares change nothing; it grows while the scene's agents go farther, and
  // starts again when they are gone.
  const vec2 p(at.x, at.z);
  // An agent at x = 10 reaches from -15 to 35, which rounds out to -16 and 48.
  const vec2 lo = glm::floor((p - kAgentReach) / kAreaGrid) * kAreaGrid;
  const vec2 hi = glm::ceil((p + kAgentReach) / kAreaGrid) * kAreaGrid;
  areaMin_ = hasArea_ ? glm::min(areaMin_, lo) : lo;
  areaMax_ = hasArea_ ? glm::max(areaMax_, hi) : hi;
  hasArea_ = true;
}

void NavSystem::install(std::shared_ptr<const NavMeshData> data, uint64_t generation) {
  // Recorded even when the mesh turns out the same, or the system would go on asking for builds.
  builtGeneration_ = generation;
  if (mesh_ && data && mesh_->data().hash == data->hash) return;  // the same mesh again
  // Read before the slots are cleared, as a placed agent's position comes from the crowd.
  auto at = positions();
  for (NavMeshAgent* a : agents()) a->slot_ = -1;
  // The crowd works on the old Detour mesh, so it must go before that mesh is replaced. If no new
  // mesh comes, the agents stay off it without a crowd.
  crowd_.reset();
  mesh_ = NavMesh::create(std::move(data));
  if (mesh_) rebuildCrowd(kFirstCapacity, 2.0f, at);
}

size_t NavSystem::agentsOnMesh() const {
  return static_cast<size_t>(std::count_if(agents().begin(), agents().end(), [](auto* a) { return a->slot_ >= 0; }));
}

// Agents' side.

void NavSystem::add(NavMeshAgent* a) {
  if (std::find(agents().begin(), agents().end(), a) == agents().end()) agents().push_back(a);
  // While a scene is being swapped the mesh is out of date: the agent waits for the new one.
  if (g_current && g_current->crowd_ && g_current->upToDate() && a->slot_ < 0)
    g_current->place(*a, a->transform().position() - lift(*a));
}

void NavSystem::remove(NavMeshAgent* a) {
  if (g_current) g_current->unplace(*a);
  std::erase(agents(), a);
}

// Sends the agent towards its requested point. False means that it is off the mesh or that no
// polygon lies near the goal.
bool NavSystem::request(NavMeshAgent& a) {
  if (a.slot_ < 0 || !mesh_) return false;
  if (!covers(a.requested_)) {  // the mesh grows to it first; the agent goes once it is placed again
    growArea(a.requested_);
    crowd_->crowd->resetMoveTarget(a.slot_);
    // The raw point, since no place on the mesh is known for it yet.
    a.target_ = a.requested_;
    return true;
  }
  vec3 on;
  dtPolyRef ref = mesh_->impl().nearest(a.requested_, halfExtents(a), &on);
  if (!ref) {
    a.problem("its destination is not near the navigation mesh");
    return false;
  }
  crowd_->crowd->requestMoveTarget(a.slot_, ref, &on.x);
  a.target_ = on;
  // A negative brake means no braking limit, whereas zero would hold the agent still.
  a.brake_ = -1.0f;
  // A stamp that the step counter does not reach, so the next call of remaining measures the new
  // path.
  a.remainingStamp_ = ~0ull;
  return true;
}

void NavSystem::reset(NavMeshAgent& a) {
  if (a.slot_ >= 0) crowd_->crowd->resetMoveTarget(a.slot_);
  a.brake_ = -1.0f;
}

// Takes the agent out of the crowd and adds it at the new position, where place repeats a
// destination it still wants. If that fails, it stays off the mesh.
bool NavSystem::warp(NavMeshAgent& a, vec3 position) {
  if (!crowd_) return false;
  unplace(a);
  return place(a, position);
}

// For an agent off the mesh this gives no path and zero vectors, not the object's position.
NavSystem::AgentView NavSystem::view(const NavMeshAgent& a) const {
  AgentView v;
  if (a.slot_ < 0 || !crowd_) return v;
  const dtCrowdAgent* ag = crowd_->crowd->getAgent(a.slot_);
  switch (ag->targetState) {
    case DT_CROWDAGENT_TARGET_VALID: v.path = PathState::Valid; break;
    case DT_CROWDAGENT_TARGET_FAILED: v.path = PathState::Failed; break;
    case DT_CROWDAGENT_TARGET_REQUESTING:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH: v.path = PathState::Pending; break;
    default: v.path = PathState::None; break;
  }
  v.position = nav::toVec(ag->npos);
  v.velocity = nav::toVec(ag->vel);
  return v;
}

// Measures the path once per step and answers later calls in that step from the cache. Without a
// valid path the result is infinite, so it cannot pass for an arrival.
float NavSystem::remaining(const NavMeshAgent& a) const {
  if (a.remainingStamp_ == steps_) return a.remaining_;
  std::vector<vec3> c = corners(a);
  float len = NavMesh::pathLength(c);
  if (!c.empty()) {
    const dtCrowdAgent* ag = crowd_->crowd->getAgent(a.slot_);
    len += glm::distance(c.back(), nav::toVec(ag->corridor.getTarget()));  // past a full corner list
  }
  a.remaining_ = c.empty() ? kInf : len;
  a.remainingStamp_ = steps_;
  return a.remaining_;
}

std::vector<vec3> NavSystem::corners(const NavMeshAgent& a) const {
  if (a.slot_ < 0 || !crowd_ || !mesh_) return {};
  const dtCrowdAgent* ag = crowd_->crowd->getAgent(a.slot_);
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return {};
  const dtPathCorridor& c = ag->corridor;
  return mesh_->impl().corners(ag->npos, c.getTarget(), c.getPath(), c.getPathCount());
}

// Helpers.

std::vector<std::pair<NavMeshAgent*, vec3>> NavSystem::positions() const {
  std::vector<std::pair<NavMeshAgent*, vec3>> at;
  for (NavMeshAgent* a : agents())
    at.emplace_back(a, a->slot_ >= 0 ? view(*a).position : a->transform().position() - lift(*a));
  return at;
}

// Slots of the old crowd mean nothing in the new one, so every agent is cleared and placed again.
// Positions that were not passed in are read first, while the old crowd can still give them.
void NavSystem::rebuildCrowd(int capacity, float maxRadius, std::vector<std::pair<NavMeshAgent*, vec3>> at) {
  if (at.empty()) at = positions();
  for (NavMeshAgent* a : agents()) {
    a->slot_ = -1;
    maxRadius = std::max(maxRadius, a->radius);
  }
  crowd_ = std::make_unique<Crowd>();
  // Leaves room for at least 16 more agents: with 150 registered and 128 asked for, it holds 166.
  crowd_->capacity = std::max(capacity, static_cast<int>(agents().size()) + 16);
  crowd_->maxRadius = maxRadius;
  crowd_->crowd->init(crowd_->capacity, maxRadius, mesh_->impl().mesh);
  // The presets that avoidanceFor picks by index. Preset 0 samples 5 directions in 2 rings in one
  // pass; preset 2 takes 7 directions in 2 rings over 3 passes.
  const unsigned char divs[4] = {5, 5, 7, 7}, rings[4] = {2, 2, 2, 3}, depth[4] = {1, 2, 3, 3};
  for (int i = 0; i < 4; ++i) {
    // Entry 0 is itself overwritten in the first round, which does no harm because the fields
    // changed here are set again for each preset.
    dtObstacleAvoidanceParams p = *crowd_->crowd->getObstacleAvoidanceParams(0);
    p.velBias = 0.5f;
    p.adaptiveDivs = divs[i];
    p.adaptiveRings = rings[i];
    p.adaptiveDepth = depth[i];
    crowd_->crowd->setObstacleAvoidanceParams(i, &p);
  }
  // The capacity and radius above were chosen to fit every agent, so place need not rebuild again
  // from within this loop.
  for (auto& [a, p] : at) place(*a, p);
}

// Puts the agent on the nearest point of the mesh and tells whether it has a slot. The two
// rebuilding branches call back here for every registered agent, this one included, so afterwards
// only its slot is left to check.
bool NavSystem::place(NavMeshAgent& a, vec3 at) {
  if (!crowd_ || !mesh_) return false;
  if (a.slot_ >= 0) return true;
  if (a.radius > crowd_->maxRadius) {
    rebuildCrowd(crowd_->capacity, a.radius);
    return a.slot_ >= 0;
  }
  vec3 on;
  if (!mesh_->impl().nearest(at, halfExtents(a), &on)) {
    a.problem("it is not on the navigation mesh (near " + std::to_string(at.x) + ", " + std::to_string(at.y) +
              ", " + std::to_string(at.z) + ")");
    return false;
  }
  const int avoidance = avoidanceFor(agents().size());
  dtCrowdAgentParams params = paramsOf(a, a.isStopped ? 0.0f : a.speed, avoidance);
  int idx = crowd_->crowd->addAgent(&on.x, &params);
  if (idx < 0) {  // full: a crowd twice the size takes everyone again
    rebuildCrowd(crowd_->capacity * 2, crowd_->maxRadius);
    return a.slot_ >= 0;
  }
  a.slot_ = idx;
  // What the crowd now knows of the agent. The order must match the list in prepare, which
  // compares the two to find changes.
  float pushed[6] = {params.maxSpeed, a.acceleration, a.radius, a.height, a.isStopped ? 1.0f : 0.0f,
                     static_cast<float>(avoidance)};
  std::copy(pushed, pushed + 6, a.pushed_);
  a.written_ = on + lift(a);
  if (a.updatePosition) {
    a.transform().setPosition(a.written_);
    // Read back instead of trusting the value set: prepare takes a difference above 0.001 for a
    // move by someone else and would warp the agent.
    a.written_ = a.transform().position();
  }
  a.brake_ = -1.0f;
  a.remainingStamp_ = ~0ull;
  // A goal that cannot be reached from here is dropped, so it is not tried again at the next
  // placing.
  if (a.wantsDestination_ && !request(a)) a.wantsDestination_ = false;
  return true;
}

void NavSystem::unplace(NavMeshAgent& a) {
  if (a.slot_ >= 0 && crowd_) crowd_->crowd->removeAgent(a.slot_);
  a.slot_ = -1;
}

void NavSystem::prepare(NavMeshAgent& a) {
  vec3 now = a.transform().position();
  if (a.updatePosition && glm::distance(now, a.written_) > 1e-3f) {  // moved by someone else
    // The object floats above the mesh by its base offset, which is taken off before the search.
    if (!warp(a, now - lift(a))) return;
  }
  // A stopped agent gets speed 0 but keeps its path. Otherwise the limit from the last finish
  // applies: speed 5 with a brake of 2 gives 2.
  float top = a.isStopped ? 0.0f : a.brake_ >= 0.0f ? std::min(a.speed, a.brake_) : a.speed;
  const int avoidance = avoidanceFor(agents().size());
  float want[6] = {top, a.acceleration, a.radius, a.height, a.isStopped ? 1.0f : 0.0f, static_cast<float>(avoidance)};
  if (std::equal(want, want + 6, a.pushed_)) return;
  if (a.radius > crowd_->maxRadius) {
    // Placing everyone again also pushes this agent's new settings, so nothing is left to do.
    rebuildCrowd(crowd_->capacity, a.radius);
    return;
  }
  dtCrowdAgentParams p = paramsOf(a, want[0], avoidance);
  crowd_->crowd->updateAgentParameters(a.slot_, &p);
  std::copy(want, want + 6, a.pushed_);
}

void NavSystem::finish(NavMeshAgent& a, float dt) {
  AgentView v = view(a);
  if (a.updatePosition) {
    a.transform().setPosition(v.position + lift(a));
    a.written_ = a.transform().position();
  }
  // Height is dropped so that slopes do not tilt the object, and below 0.05 units per second it
  // keeps its facing instead of turning with tiny movements.
  vec3 flat(v.velocity.x, 0.0f, v.velocity.z);
  if (a.updateRotation && dt > 0.0f && glm::length(flat) > 0.05f && std::isfinite(a.angularSpeed)) {
    quat face = math::lookRotation(flat);
    a.transform().setRotation(math::rotateTowards(a.transform().rotation(), face, a.angularSpeed * dt));
  }
  // Braking: no faster than lets it stop at the stopping distance.
  a.brake_ = -1.0f;
  if (v.path == PathState::Valid && a.stoppingDistance > 0.0f) {
    float room = remaining(a) - a.stoppingDistance;
    // From v² = 2ad: acceleration 8 with 4 units of room allows a speed of 8. The floor of 0.1
    // keeps an agent without acceleration from being braked to zero while room remains; an
    // infinite distance sets no limit.
    a.brake_ = room > 0.0f ? std::sqrt(2.0f * std::max(a.acceleration, 0.1f) * room) : 0.0f;
  }
}

}  // namespace orca
