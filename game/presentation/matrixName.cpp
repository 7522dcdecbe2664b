/*
 * Maps a matrix choice to its shader property string and registers both choices with the
 * reflection system.
 */
#include "game/presentation/matrixName.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

const char* matrixPropertyName(matrixName m) {
  return m == matrixName::_projectiveMatrCausticScale ? "_projectiveMatrCausticScale" : "_projectiveMatrWaves";
}

void describe_matrixName() {
  orca::describeEnum<matrixName>("matrixName",
                                 {{"_projectiveMatrWaves", 0}, {"_projectiveMatrCausticScale", 1}});
}

}  // namespace game
