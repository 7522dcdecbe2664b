#include "engine/nav/navmesh_builder.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <map>

#include "engine/core/log.hpp"
#include "engine/nav/recast_build.hpp"

namespace orca {

namespace {

constexpr size_t kCacheSize = 8;

struct Source {
  std::vector<vec3> world;  // three corners per triangle
  NavArea area = NavArea::Walkable;
};

struct State {
  std::map<NavSourceId, Source> sources;  // ids grow, so this is insertion order
  NavSourceId nextId = 1;
  uint64_t generation = 1;
  NavMeshSettings settings;
  std::list<std::shared_ptr<const NavMeshData>> cache;  // most recently used first
  std::string lastError;
};

State& state() {
  static State s;
  return s;
}

// FNV-1a over bytes.
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void value(const T& v) {
    bytes(&v, sizeof v);
  }
};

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
  Source s;
  s.area = area;
  s.world.reserve(indices.size());
  const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;  // turns the winding over
  for (size_t n = 0; n < indices.size(); ++n) {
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
  vec3 h = glm::abs(size) * 0.5f;
  std::vector<vec3> p;
  for (int i = 0; i < 8; ++i) p.push_back(center + vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
  // Each face's corners clockwise seen from outside.
  static const uint32_t quads[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  std::vector<uint32_t> idx;
  for (auto& q : quads) idx.insert(idx.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
  return addTriangles(p, idx, toWorld, area);
}

void NavMeshBuilder::remove(NavSourceId id) {
  if (state().sources.erase(id)) ++state().generation;
}

size_t NavMeshBuilder::sourceCount() { return state().sources.size(); }

uint64_t NavMeshBuilder::generation() { return state().generation; }

const NavMeshSettings& NavMeshBuilder::settings() { return state().settings; }

void NavMeshBuilder::setSettings(const NavMeshSettings& s) {
  if (s == state().settings) return;
  state().settings = s;
  ++state().generation;
}

uint64_t NavMeshBuilder::contentHash() {
  Hasher h;
  const NavMeshSettings& s = state().settings;
  h.value(s.agentRadius), h.value(s.agentHeight), h.value(s.agentClimb), h.value(s.agentSlope);
  h.value(s.cellSize), h.value(s.cellHeight), h.value(s.minRegionArea);
  for (auto& [id, src] : state().sources) {
    h.value(src.area);
    h.bytes(src.world.data(), src.world.size() * sizeof(vec3));
  }
  return h.h;
}

std::shared_ptr<const NavMeshData> NavMeshBuilder::build() {
  State& st = state();
  if (st.sources.empty()) return nullptr;
  uint64_t hash = contentHash();
  for (auto it = st.cache.begin(); it != st.cache.end(); ++it)
    if ((*it)->hash == hash) {
      st.cache.splice(st.cache.begin(), st.cache, it);
      return st.cache.front();
    }
  auto data = std::make_shared<NavMeshData>();
  data->hash = hash;
  std::string error;
  if (!nav::buildTile(gather(), st.settings, *data, error)) {
    if (error != st.lastError) log("Navigation mesh not built: " + error);
    st.lastError = error;
    return nullptr;
  }
  st.lastError.clear();
  st.cache.push_front(data);
  if (st.cache.size() > kCacheSize) st.cache.pop_back();
  return data;
}

size_t NavMeshBuilder::cachedBuilds() { return state().cache.size(); }

void NavMeshBuilder::clearCache() { state().cache.clear(); }

}  // namespace orca
