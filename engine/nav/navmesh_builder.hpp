// The geometry a navigation mesh is built from, and the build. Static colliders and
// walkable meshes add their triangles here while they are enabled (and remove them when
// they stop), so navigation depends on neither physics nor rendering. Builds are cached
// by a hash of the triangles and settings: loading the same scene again is instant.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace orca {

// How a scene's mesh is made; a NavMeshSurface in the scene sets them, defaults otherwise.
struct NavMeshSettings {
  float agentRadius = 0.5f;   // clearance kept from walls, metres
  float agentHeight = 2.0f;   // headroom needed
  float agentClimb = 0.4f;    // highest step walked up
  float agentSlope = 45.0f;   // steepest slope walked, degrees
  float cellSize = 0.2f;      // horizontal voxel size (grown for very large scenes)
  float cellHeight = 0.1f;    // vertical voxel size
  float minRegionArea = 8.0f; // smaller islands (in cells across) are dropped
  bool operator==(const NavMeshSettings&) const = default;
};

// Walkable: the slope decides which faces can be walked on. Obstacle: never walked on
// (its top included), only kept clear of.
enum class NavArea : uint8_t { Walkable = 0, Obstacle = 1 };

// A built mesh: one Detour tile, with what it was built from.
struct NavMeshData {
  std::vector<unsigned char> tile;
  uint64_t hash = 0;
  int polygons = 0;
  vec3 boundsMin{0}, boundsMax{0};
};

using NavSourceId = uint64_t;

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

  static const NavMeshSettings& settings();
  static void setSettings(const NavMeshSettings& s);

  // The mesh of the current sources and settings: from the cache when it was built before;
  // null when there is nothing walkable (with one log line when a build fails).
  static std::shared_ptr<const NavMeshData> build();
  // The content hash of the current sources and settings.
  static uint64_t contentHash();
  static size_t cachedBuilds();  // how many distinct builds are kept
  static void clearCache();
};

}  // namespace orca
