/*
 * Collects world-space triangles and turns them into tiled navigation mesh data, reusing earlier
 * results. Sources and settings live in one State, and each change to them raises the generation.
 * A build hashes the triangles and effective settings, looks in memory, then in the disk cache,
 * and only then runs Recast through compute(). The background build does the disk and Recast part
 * on a worker with its own copy of the input; its outcome enters State only through adopt(), when
 * result() is called. State has no lock, so calls that use it belong on one thread.
 */
#include "engine/nav/navmesh_builder.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <optional>

#include "engine/core/disk_cache.hpp"
#include "engine/core/log.hpp"
#include "engine/nav/recast_build.hpp"

namespace orca {

namespace {

constexpr size_t kCacheSize = 8;
constexpr uint32_t kFileFormat = 2;  // raise when the tile layout or the build's constants change
constexpr size_t kMaxTileBytes = 256u << 20;
std::atomic<size_t> g_built{0}, g_read{0};  // counted on the worker threads too

struct Source {
  std::vector<vec3> world;  // three corners per triangle
  NavArea area = NavArea::Walkable;
};

struct State {
  std::map<NavSourceId, Source> sources;  // ids grow, so this is insertion order
  // Starts at 1, which leaves 0 free to mean a refused source.
  NavSourceId nextId = 1;
  uint64_t generation = 1;
  NavMeshSettings settings;          // a NavMeshSurface's, when `surface` is set
  bool surface = false;
  std::optional<NavAgentSize> agents;  // what the mesh is fitted to without a surface
  NavMeshSettings effective;         // what meshes are built with
  std::list<std::shared_ptr<const NavMeshData>> cache;  // most recently used first
  std::string lastError;
};

State& state() {
  static State s;
  return s;
}

NavSourceId add(Source s) {
  State& st = state();
  NavSourceId id = st.nextId++;
  st.sources.emplace(id, std::move(s));
  ++st.generation;
  return id;
}

nav::Geometry gather() {
  nav::Geometry g;
  for (auto& [id, s] : state().sources) {
    for (size_t i = 0; i + 2 < s.world.size(); i += 3) {
      // Each triangle brings its own three vertices, shared with no other: the second one has base
      // 3 and gets indices 3, 4, 5.
      int base = static_cast<int>(g.vertices.size() / 3);
      for (size_t k = 0; k < 3; ++k) {
        const vec3& v = s.world[i + k];
        g.vertices.insert(g.vertices.end(), {v.x, v.y, v.z});
      }
      g.triangles.insert(g.triangles.end(), {base, base + 1, base + 2});
      g.areas.push_back(static_cast<unsigned char>(s.area));
    }
  }
  return g;
}

}  // namespace

NavSourceId NavMeshBuilder::addTriangles(std::span<const vec3> positions, std::span<const uint32_t> indices,
                                         const mat4& toWorld, NavArea area, const std::string& owner) {
  auto refuse = [&](const std::string& why) {
    log("Navigation geometry" + (owner.empty() ? std::string() : " of '" + owner + "'") + " ignored: " + why);
    return NavSourceId{0};
  };
  if (indices.size() % 3 != 0) return refuse("the index count is not a multiple of 3");
  // Filled locally and added only at the end, so a refusal halfway leaves the sources and the
  // generation as they were.
  Source s;
  s.area = area;
  s.world.reserve(indices.size());
  const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;  // turns the winding over
  for (size_t n = 0; n < indices.size(); ++n) {
    // A mirrored transform reads each triangle backwards, n = 3, 4, 5 taking entries 5, 4, 3, so
    // that faces still wind clockwise seen from outside.
    uint32_t i = indices[mirrored ? n - n % 3 + (2 - n % 3) : n];
    if (i >= positions.size()) return refuse("index " + std::to_string(i) + " is past the last position");
    vec3 w = vec3(toWorld * vec4(positions[i], 1.0f));
    if (!std::isfinite(w.x) || !std::isfinite(w.y) || !std::isfinite(w.z)) return refuse("a position is not finite");
    s.world.push_back(w);
  }
  if (s.world.empty()) return refuse("no triangles");
  return add(std::move(s));
}

NavSourceId NavMeshBuilder::addBox(const mat4& toWorld, vec3 center, vec3 size, NavArea area) {
  // A negative size would swap corners and turn the faces inside out, hence the abs.
  vec3 h = glm::abs(size) * 0.5f;
  std::vector<vec3> p;
  // Bits 0, 1 and 2 of i pick the +x, +y and +z sides: corner 5 (binary 101) lies at +x, -y, +z.
  for (int i = 0; i < 8; ++i) p.push_back(center + vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
  // Each face's corners clockwise seen from outside.
  static const uint32_t quads[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  std::vector<uint32_t> idx;
  for (auto& q : quads) idx.insert(idx.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
  return addTriangles(p, idx, toWorld, area);
}

void NavMeshBuilder::remove(NavSourceId id) {
  // An unknown id, 0 included, erases nothing and leaves the generation alone.
  if (state().sources.erase(id)) ++state().generation;
}

size_t NavMeshBuilder::sourceCount() { return state().sources.size(); }

uint64_t NavMeshBuilder::generation() { return state().generation; }

const NavMeshSettings& NavMeshBuilder::settings() { return state().effective; }

void NavMeshBuilder::setSettings(const NavMeshSettings& s) {
  state().settings = s;
  state().surface = true;
  settingsChanged();
}

const NavMeshSettings* NavMeshBuilder::surfaceSettings() { return state().surface ? &state().settings : nullptr; }

void NavMeshBuilder::clearSettings() {
  state().settings = {};
  state().surface = false;
  settingsChanged();
}

void NavMeshBuilder::fitAgents(std::optional<NavAgentSize> agents) {
  if (agents == state().agents) return;
  state().agents = agents;
  settingsChanged();
}

NavMeshSettings NavMeshBuilder::fittedTo(const NavAgentSize& a) {
  NavMeshSettings s;
  // NaN, infinite, zero and negative sizes give way to the fallback.
  auto usable = [](float v, float fallback) { return std::isfinite(v) && v > 0.0f ? v : fallback; };
  s.agentRadius = usable(a.radius, s.agentRadius);
  s.agentHeight = usable(a.height, s.agentHeight);
  // A lowest agent of 0.6 gives a climb of 0.3; from 0.8 up the default of 0.4 stands.
  s.agentClimb = std::min(s.agentClimb, 0.5f * usable(a.lowest, s.agentHeight));
  // Cells of about a fifth of the agent's width (Recast's usual half to a third of its radius),
  // a half of that high: fine enough for its clearance, no finer.
  s.cellSize = std::clamp(s.agentRadius / 2.5f, 0.05f, 0.5f);
  // Radius 0.5 gives cells 0.2 wide and 0.1 high; radius 2 would give 0.8, is held at 0.5, and so
  // gets a height of 0.25.
  s.cellHeight = std::clamp(s.cellSize * 0.5f, 0.02f, 0.25f);
  return s;
}

void NavMeshBuilder::settingsChanged() {
  State& st = state();
  NavMeshSettings now = st.surface ? st.settings : st.agents ? fittedTo(*st.agents) : NavMeshSettings{};
  // The area follows the agents even when a surface sets everything else.
  if (st.agents) now.areaMin = st.agents->areaMin, now.areaMax = st.agents->areaMax;
  // An equal result keeps the generation, so a change without effect does not make the current
  // mesh look out of date.
  if (now == st.effective) return;
  st.effective = now;
  ++st.generation;
}

// Source ids are left out, so the same triangles added in the same order hash alike on a later
// load. A new setting that shapes the mesh must be hashed here too, or a cached mesh made with
// another value would be returned.
uint64_t NavMeshBuilder::contentHash() {
  Fnv1a h;
  const NavMeshSettings& s = state().effective;
  h.value(s.agentRadius), h.value(s.agentHeight), h.value(s.agentClimb), h.value(s.agentSlope);
  h.value(s.cellSize), h.value(s.cellHeight), h.value(s.minRegionArea);
  h.value(s.areaMin), h.value(s.areaMax);
  for (auto& [id, src] : state().sources) {
    h.value(src.area);
    h.bytes(src.world.data(), src.world.size() * sizeof(vec3));
  }
  return h.h;
}

std::shared_ptr<const NavMeshData> NavMeshBuilder::build() {
  State& st = state();
  if (st.sources.empty()) return nullptr;
  const uint64_t hash = contentHash();
  if (auto kept = fromMemory(hash)) return kept;
  if (auto kept = fromDisk(hash)) return keep(kept);
  return adopt(compute(gather(), st.effective, hash));
}

std::unique_ptr<NavMeshBuildTask> NavMeshBuilder::buildInBackground() {
  auto task = std::unique_ptr<NavMeshBuildTask>(new NavMeshBuildTask);
  task->generation_ = generation();
  State& st = state();
  // Without sources the task has neither a future nor a mesh: it is ready at once and its result
  // is null.
  if (st.sources.empty()) return task;
  const uint64_t hash = contentHash();
  if ((task->cached_ = fromMemory(hash))) return task;
  // The worker gets its own geometry, settings and hash, as State may change meanwhile; mutable
  // lets g be moved on into compute().
  task->future_ = std::async(std::launch::async, [g = gather(), s = st.effective, hash]() mutable {
    if (auto kept = fromDisk(hash)) return NavMeshBuildTask::Outcome{kept, {}};
    return compute(std::move(g), s, hash);
  });
  return task;
}

NavMeshBuildTask::~NavMeshBuildTask() {
  // Nothing cancels a build: dropping a running task blocks here until its worker is done.
  if (future_.valid()) future_.wait();
}

bool NavMeshBuildTask::ready() const {
  return !future_.valid() || future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<const NavMeshData> NavMeshBuildTask::result() {
  if (!future_.valid()) return cached_;
  // get() empties the future, so a second call would return cached_, which is null for a task that
  // ran a worker.
  return NavMeshBuilder::adopt(future_.get());
}

// Helpers (private statics, so the task can use them).

std::shared_ptr<const NavMeshData> NavMeshBuilder::fromMemory(uint64_t hash) {
  auto& cache = state().cache;
  for (auto it = cache.begin(); it != cache.end(); ++it)
    if ((*it)->hash == hash) {
      // Moves the entry to the front without copying it, so the back stays the least recently used
      // one, which keep() drops.
      cache.splice(cache.begin(), cache, it);
      return cache.front();
    }
  return nullptr;
}

// Reads the fields in the order toDisk() writes them, so the two must change together. A file that
// fails a check counts as a miss and the mesh is computed instead. It also runs on the worker, so
// it must not touch State.
std::shared_ptr<NavMeshData> NavMeshBuilder::fromDisk(uint64_t hash) {
  auto bytes = DiskCache::read("navmesh", fileKey(hash));
  if (!bytes) return nullptr;
  DiskCache::Reader r{*bytes};
  auto data = std::make_shared<NavMeshData>();
  data->hash = r.value<uint64_t>();
  data->polygons = r.value<int>();
  data->boundsMin = r.value<vec3>();
  data->boundsMax = r.value<vec3>();
  data->origin = r.value<vec3>();
  data->tileSize = r.value<float>();
  data->maxTiles = r.value<int>();
  data->maxTilePolygons = r.value<int>();
  const auto count = r.value<uint32_t>();
  // Checked before the loop so that a damaged count cannot drive it: at most one tile per grid
  // square, with a negative maxTiles taken as 0.
  if (count == 0 || count > static_cast<uint32_t>(std::max(data->maxTiles, 0))) return nullptr;
  for (uint32_t i = 0; i < count && r.ok; ++i) {
    NavMeshTile t;
    t.x = r.value<int>(), t.y = r.value<int>();
    t.data = r.array<unsigned char>(kMaxTileBytes);
    if (t.data.empty()) return nullptr;
    data->tiles.push_back(std::move(t));
  }
  if (!r.done() || data->hash != hash) return nullptr;
  ++g_read;
  return data;
}

void NavMeshBuilder::toDisk(const NavMeshData& d) {
  DiskCache::Writer w;
  w.value(d.hash), w.value(d.polygons), w.value(d.boundsMin), w.value(d.boundsMax);
  w.value(d.origin), w.value(d.tileSize), w.value(d.maxTiles), w.value(d.maxTilePolygons);
  w.value(static_cast<uint32_t>(d.tiles.size()));
  for (const NavMeshTile& t : d.tiles) {
    w.value(t.x), w.value(t.y);
    w.array(std::span<const unsigned char>(t.data));
  }
  DiskCache::write("navmesh", fileKey(d.hash), w.out);
}

// Mixing in the format gives each mesh a new file name once kFileFormat is raised, so files of the
// older layout are no longer looked up.
uint64_t NavMeshBuilder::fileKey(uint64_t hash) {
  Fnv1a h;
  h.value(hash), h.value(kFileFormat);
  return h.h;
}

// May run on the worker, so an error travels back in the outcome for adopt() to log and record.
NavMeshBuildTask::Outcome NavMeshBuilder::compute(nav::Geometry g, NavMeshSettings s, uint64_t hash) {
  NavMeshBuildTask::Outcome out;
  out.data = std::make_shared<NavMeshData>();
  out.data->hash = hash;
  ++g_built;
  if (!nav::buildTiles(g, s, *out.data, out.error)) {
    out.data.reset();
    return out;
  }
  toDisk(*out.data);
  return out;
}

std::shared_ptr<const NavMeshData> NavMeshBuilder::adopt(NavMeshBuildTask::Outcome o) {
  State& st = state();
  if (!o.data) {
    // The same error in a row is logged once; a success clears lastError, so a later failure is
    // logged again.
    if (o.error != st.lastError) log("Navigation mesh not built: " + o.error);
    st.lastError = o.error;
    return nullptr;
  }
  st.lastError.clear();
  return keep(std::move(o.data));
}

std::shared_ptr<const NavMeshData> NavMeshBuilder::keep(std::shared_ptr<const NavMeshData> d) {
  auto& cache = state().cache;
  cache.push_front(std::move(d));
  // The ninth mesh pushes out the one unused longest; whoever still holds that one keeps it alive
  // through the shared_ptr.
  if (cache.size() > kCacheSize) cache.pop_back();
  return cache.front();
}

size_t NavMeshBuilder::meshesBuilt() { return g_built; }

size_t NavMeshBuilder::meshesRead() { return g_read; }

size_t NavMeshBuilder::cachedBuilds() { return state().cache.size(); }

void NavMeshBuilder::clearCache() { state().cache.clear(); }

}  // namespace orca
