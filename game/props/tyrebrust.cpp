/*
 * Sets one fixed rotation in start and leaves the transform alone afterwards.
 */
#include "game/props/tyrebrust.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

// These angles replace the rotation the object had in the scene; they are not added to it.
void tyrebrust::start() { transform().setEulerAngles({1.791f, 179.191f, -5.095f}); }

void describe_tyrebrust() { orca::describe<tyrebrust>("tyrebrust").field<&tyrebrust::car>("car"); }

}  // namespace game
