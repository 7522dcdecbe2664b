// Publishes the matrix that takes this object's local space into a projector's local space as
// a global shader matrix, once at start or every frame; the sea's shaders project their
// caustic and wave textures through it.
#pragma once
#include "engine/core/engine.hpp"
#include "game/presentation/matrixName.hpp"

namespace game {

class ProjectorMatrix : public orca::Component {
 public:
  matrixName GlobalMatrixName = matrixName::_projectiveMatrWaves;
  orca::Ref<orca::GameObject> ProjectiveTranform;
  bool UpdateOnStart = false;
  bool CanUpdate = true;

  void start() override;
  void update() override;

  void UpdateMatrix();

 private:
  orca::Transform* t = nullptr;
};

void describe_ProjectorMatrix();

}  // namespace game
