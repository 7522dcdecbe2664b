// The base of named assets (meshes, materials, textures, fonts, clips, controllers).
// Each subsystem defines its own kinds; the asset registry (engine/scene) keeps them by name.
#pragma once
#include <memory>
#include <string>

namespace orca {

class Asset {
 public:
  virtual ~Asset() = default;
  // The kind's name as scene files write it ("mesh", "material", "clip", ...).
  virtual const char* kind() const = 0;
  std::string name;
};

template <class T>
using AssetPtr = std::shared_ptr<T>;

}  // namespace orca
