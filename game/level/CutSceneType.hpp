// How the level-start cutscene camera moves.
#pragma once

namespace game {

enum class CutSceneType { none = 0, lerpFwd = 1, lerpBwd = 2, slerp = 3, rotateAround = 4, Animated = 5 };

void describe_CutSceneType();

}  // namespace game
