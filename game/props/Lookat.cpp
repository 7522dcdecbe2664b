/*
 * Schedules the destruction of its own object through a delayed call to dest.
 */
#include "game/props/Lookat.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

// The method is named by a string here, so the compiler won't catch a mismatch after a rename.
void Lookat::start() { invoke("dest", static_cast<float>(destroytime)); }

void Lookat::dest() { orca::engine().destroy(&gameObject()); }

void describe_Lookat() {
  orca::describe<Lookat>("Lookat")
      .field<&Lookat::head>("head")
      .field<&Lookat::destroytime>("destroytime")
      .op("dest", &Lookat::dest);
}

}  // namespace game
