/*
 * Pointer events and the button op write the same animator flag, so the last one to run decides
 * it.
 */
#include "game/ui/Canvas_Script.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void Canvas_Script::onPointerDown(orca::PointerEvent&) { dogAnim->setBool("ispeeing", true); }
void Canvas_Script::onPointerUp(orca::PointerEvent&) { dogAnim->setBool("ispeeing", false); }
// Only sets the flag; within this class it is onPointerUp that clears it.
void Canvas_Script::onPress() { dogAnim->setBool("ispeeing", true); }

void describe_Canvas_Script() {
  orca::describe<Canvas_Script>("Canvas_Script")
      .field<&Canvas_Script::dogAnim>("dogAnim")
      .op("onPress", &Canvas_Script::onPress);
}

}  // namespace game
