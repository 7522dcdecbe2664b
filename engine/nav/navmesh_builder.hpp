// The geometry a navigation mesh is built from, and the build. Static colliders and
// walkable meshes add their triangles here while they are enabled (and remove them when
// they stop), so navigation depends on neither physics nor rendering. Builds are cached
// by a hash of the triangles and settings, in memory and in the user's cache folder
// (`DiskCache`): loading the same scene again, in this run or the next, is instant.
#pragma once
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace orca {

namespace nav {
struct Geometry;
}

// The agents a mesh is made for: the widest one's radius, the tallest one's height and the
// smallest one's height (no agent climbs steps above half its height), and the ground round
// them that the mesh must cover.
struct NavAgentSize {
  float radius = 0.5f;
  float height = 2.0f;
  float lowest = 2.0f;
  vec2 areaMin{1.0f}, areaMax{-1.0f};  // where they go (x, z); empty: anywhere
  bool operator==(const NavAgentSize&) const = default;
};

// How a scene's mesh is made; a NavMeshSurface in the scene sets them, else they are fitted to
// the scene's agents (the defaults without any).
struct NavMeshSettings {
  float agentRadius = 0.5f;   // clearance kept from walls, metres
  float agentHeight = 2.0f;   // headroom needed
  float agentClimb = 0.4f;    // highest step walked up
  float agentSlope = 45.0f;   // steepest slope walked, degrees
  float cellSize = 0.2f;      // horizontal voxel size (grown for very large scenes)
  float cellHeight = 0.1f;    // vertical voxel size
  float minRegionArea = 8.0f; // smaller islands (in cells across) are dropped
  // The ground the agents need (x and z, metres): the mesh covers the walkable faces inside
  // it; all of them while it is empty (min above max).
  vec2 areaMin{1.0f}, areaMax{-1.0f};
  bool operator==(const NavMeshSettings&) const = default;
};

// Walkable: the slope decides which faces can be walked on. Obstacle: never walked on
// (its top included), only kept clear of.
enum class NavArea : uint8_t { Walkable = 0, Obstacle = 1 };

// One square of a built mesh: a Detour tile at (x, y) in the mesh's grid of tiles.
struct NavMeshTile {
  int x = 0, y = 0;
  std::vector<unsigned char> data;
  bool operator==(const NavMeshTile&) const = default;
};

// A built mesh: its tiles (squares with nothing walkable are left out), with what it was
// built from.
struct NavMeshData {
  std::vector<NavMeshTile> tiles;
  vec3 origin{0};           // the corner of tile (0, 0)
  float tileSize = 0.0f;    // metres along x and z
  int maxTiles = 0;         // of the grid, empty ones included
  int maxTilePolygons = 0;  // room for polygons in one tile (a power of two)
  uint64_t hash = 0;
  int polygons = 0;
  vec3 boundsMin{0}, boundsMax{0};  // of the tiles' grid
};

using NavSourceId = uint64_t;

// A build running on a worker thread, so that frames go on while a large mesh is made.
class NavMeshBuildTask {
 public:
  ~NavMeshBuildTask();
  bool ready() const;
  // Waits for the build; the mesh (kept in the caches as build() keeps it), null when
  // nothing is walkable (with one log line). Call once.
  std::shared_ptr<const NavMeshData> result();
  // The builder's generation the build was started at.
  uint64_t generation() const { return generation_; }

 private:
  friend class NavMeshBuilder;
  struct Outcome {
    std::shared_ptr<NavMeshData> data;
    std::string error;
  };
  uint64_t generation_ = 0;
  std::shared_ptr<const NavMeshData> cached_;  // found without building
  std::future<Outcome> future_;
};

class NavMeshBuilder {
 public:
  // Adds triangles, given in `toWorld`'s local space; front faces wind clockwise seen from
  // outside (as everywhere in our left-handed world). Returns the id to remove them by;
  // 0 (with one log line naming `owner`) when the data is unusable.
  static NavSourceId addTriangles(std::span<const vec3> positions, std::span<const uint32_t> indices,
                                  const mat4& toWorld = mat4(1.0f), NavArea area = NavArea::Walkable,
                                  const std::string& owner = {});
  // A box of `size` about `center`, in `toWorld`'s local space (what a box collider adds).
  static NavSourceId addBox(const mat4& toWorld, vec3 center, vec3 size, NavArea area = NavArea::Walkable);
  static void remove(NavSourceId id);
  static size_t sourceCount();
  // Changes with every source added or removed and every change of settings.
  static uint64_t generation();

  // What meshes are built with now.
  static const NavMeshSettings& settings();
  // A NavMeshSurface's settings, which win over the agents' fit until cleared.
  static void setSettings(const NavMeshSettings& s);
  static void clearSettings();
  static const NavMeshSettings* surfaceSettings();  // null without a surface
  // The agents present (none: the defaults); the navigation system keeps it current.
  static void fitAgents(std::optional<NavAgentSize> agents);
  // Agent sizes, cells of a fifth of the agent's width and half that high.
  static NavMeshSettings fittedTo(const NavAgentSize& agents);

  // The mesh of the current sources and settings: from the cache when it was built before;
  // null when there is nothing walkable (with one log line when a build fails).
  static std::shared_ptr<const NavMeshData> build();
  // The same build on a worker thread; ready at once when the mesh is cached.
  static std::unique_ptr<NavMeshBuildTask> buildInBackground();
  // The content hash of the current sources and settings.
  static uint64_t contentHash();
  // How many meshes this run has made with Recast, and read back from the cache folder.
  static size_t meshesBuilt();
  static size_t meshesRead();
  static size_t cachedBuilds();  // how many distinct builds are kept in memory
  static void clearCache();      // of this run (files in the cache folder stay)

 private:
  friend class NavMeshBuildTask;
  static std::shared_ptr<const NavMeshData> fromMemory(uint64_t hash);
  static std::shared_ptr<NavMeshData> fromDisk(uint64_t hash);
  static void toDisk(const NavMeshData& d);
  static uint64_t fileKey(uint64_t hash);
  static NavMeshBuildTask::Outcome compute(nav::Geometry g, NavMeshSettings s, uint64_t hash);
  static std::shared_ptr<const NavMeshData> adopt(NavMeshBuildTask::Outcome o);
  static std::shared_ptr<const NavMeshData> keep(std::shared_ptr<const NavMeshData> d);
  static void settingsChanged();
};

}  // namespace orca
