/*
 * Steps through a list of page objects with `count` as the index of the current page, which
 * showimage() advances and never wraps.
 */
#include "game/level/taturialscript.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void taturialscript::start() {
  if (taturialcanva.empty()) throw orca::MissingReference(&taturialcanva);
  taturialcanva[0]->setActive(true);
  taturailbutton->setActive(true);
}

// The last page stays shown inside the closed panel.
void taturialscript::showimage() {
  // With three pages, two presses take count from 0 to 2; the third finds 2 + 1 == 3 and closes
  // the panel.
  if (count + 1 == static_cast<int>(taturialcanva.size())) {
    taturialpanel->setActive(false);
    return;
  }
  ++count;
  // Clearing all pages first leaves just one shown, whichever were active before.
  for (auto& page : taturialcanva) page->setActive(false);
  taturialcanva[static_cast<size_t>(count)]->setActive(true);
}

void describe_taturialscript() {
  orca::describe<taturialscript>("taturialscript")
      .field<&taturialscript::taturialcanva>("taturialcanva")
      .field<&taturialscript::taturailbutton>("taturailbutton")
      .field<&taturialscript::taturialpanel>("taturialpanel")
      .field<&taturialscript::count>("count")
      .op("showimage", &taturialscript::showimage);
}

}  // namespace game
