/*
 * Offers one button operation, btnskip, which deactivates whatever object `dialogskip` refers to.
 */
#include "game/level/skipbutton.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void skipbutton::btnskip() { dialogskip->setActive(false); }

void describe_skipbutton() {
  orca::describe<skipbutton>("skipbutton").field<&skipbutton::dialogskip>("dialogskip").op("btnskip", &skipbutton::btnskip);
}

}  // namespace game
