/*
 * Combines two transforms into one matrix and publishes it to shaders as a global. UpdateOnStart
 * decides whether start or update makes the call, and CanUpdate blocks both, as well as calls by
 * name.
 */
#include "game/presentation/ProjectorMatrix.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/render/shader.hpp"

namespace game {

void ProjectorMatrix::start() {
  t = &transform();
  if (UpdateOnStart) UpdateMatrix();
}

void ProjectorMatrix::update() {
  if (!UpdateOnStart) UpdateMatrix();
}

void ProjectorMatrix::UpdateMatrix() {
  if (!CanUpdate) return;
  if (!t) t = &transform();  // called by name before this component started
  // Read right to left: this object's local space to world, then world to the projector's local
  // space.
  const orca::mat4 m = ProjectiveTranform->transform().worldToLocal() * t->localToWorld();
  orca::Shader::setGlobalMatrix(matrixPropertyName(GlobalMatrixName), m);
}

void describe_ProjectorMatrix() {
  orca::describe<ProjectorMatrix>("ProjectorMatrix")
      .field<&ProjectorMatrix::GlobalMatrixName>("GlobalMatrixName")
      .field<&ProjectorMatrix::ProjectiveTranform>("ProjectiveTranform")
      .field<&ProjectorMatrix::UpdateOnStart>("UpdateOnStart")
      .field<&ProjectorMatrix::CanUpdate>("CanUpdate")
      .op("UpdateMatrix", &ProjectorMatrix::UpdateMatrix);
}

}  // namespace game
