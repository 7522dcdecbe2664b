// Which global shader matrix a projector publishes; the member's name is the shader property's.
#pragma once

namespace game {

enum class matrixName {
  _projectiveMatrWaves = 0,         // the water surface's wave texture
  _projectiveMatrCausticScale = 1,  // the caustics on the sea floor and what swims above it
};

// The shader property name of a member ("_projectiveMatrWaves" for an unknown value).
const char* matrixPropertyName(matrixName m);

void describe_matrixName();

}  // namespace game
