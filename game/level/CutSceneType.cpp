/*
 * Pairs each camera movement's name with its number by hand, so a value added to the enum must be
 * added here with the same number.
 */
#include "game/level/CutSceneType.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_CutSceneType() {
  orca::describeEnum<CutSceneType>("CutSceneType", {{"none", 0},
                                                    {"lerpFwd", 1},
                                                    {"lerpBwd", 2},
                                                    {"slerp", 3},
                                                    {"rotateAround", 4},
                                                    {"Animated", 5}});
}

}  // namespace game
