/*
 * Opens and closes the selection as a matched pair, each method undoing the other's canvas,
 * controls and time scale.
 */
#include "game/level/outcome/charactercanvon.hpp"

#include "engine/reflect/describe.hpp"
#include "game/level/outcome/story_support.hpp"

namespace game {

void charactercanvon::shopbtn() {
  selectioncanvas->setActive(true);
  story::hideControls();
  orca::engine().time.timeScale = 0;
}

void charactercanvon::slectbtnfn() {
  selectioncanvas->setActive(false);
  story::showControls();
  // Sets the scale to 1 outright and does not restore whatever value it had before the shop
  // opened.
  orca::engine().time.timeScale = 1;
}

void describe_charactercanvon() {
  orca::describe<charactercanvon>("charactercanvon")
      .field<&charactercanvon::selectioncanvas>("selectioncanvas")
      .op("shopbtn", &charactercanvon::shopbtn)
      .op("slectbtnfn", &charactercanvon::slectbtnfn);
}

}  // namespace game
