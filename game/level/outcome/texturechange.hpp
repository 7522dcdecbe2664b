// The home's colour and sofa choosers: open one (controls hidden), try a wall colour or a sofa,
// close it again (controls shown).
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace game {

class texturechange : public orca::Component {
 public:
  orca::Ref<orca::GameObject> colorpanel;
  orca::Ref<orca::GameObject> sofapanel;
  std::vector<orca::Ref<orca::MeshRenderer>> walls;
  std::vector<orca::Ref<orca::MeshRenderer>> sofas;
  std::vector<orca::AssetPtr<orca::Material>> wallmats;  // white, purple, blue
  std::vector<orca::AssetPtr<orca::Material>> sofamats;  // the three sofas

  void yesbtn();
  void sofayes();
  void white();
  void purple();
  void Bluee();
  void Sofa1();
  void Sofa2();
  void Sofa3();
  void donebtn();
  void nobtn();
  void sofadonebtn();
  void sofano();

 private:
  void open(const orca::Ref<orca::GameObject>& panel);
  void close(const orca::Ref<orca::GameObject>& panel);
  static void apply(std::vector<orca::Ref<orca::MeshRenderer>>& to, const std::vector<orca::AssetPtr<orca::Material>>& mats,
                    size_t index);
};

void describe_texturechange();

}  // namespace game
