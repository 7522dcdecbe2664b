// Draws its object's MeshFilter mesh with one material per sub-mesh (the last material also
// covers any further sub-meshes).
#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"

namespace orca {

class MeshFilter;

class MeshRenderer : public Component {
 public:
  std::vector<std::shared_ptr<Material>> materials;

  ~MeshRenderer() override;
  void onEnable() override;
  void onDisable() override;

  // The first material (null when none).
  std::shared_ptr<Material> material() const { return materials.empty() ? nullptr : materials[0]; }
  void setMaterial(std::shared_ptr<Material> m);
  // The object's MeshFilter (kept once found: the renderer asks for it every frame).
  MeshFilter* filter() const;

  static const std::vector<MeshRenderer*>& all();

 private:
  int registryIndex_ = -1;
  mutable Ref<MeshFilter> filter_;
};

}  // namespace orca
