/*
 * Adjusts a popup once at start by hiding listed objects, shifting others and replacing the title
 * text.
 */
#include "game/level/LastLevel.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void LastLevel::start() {
  for (auto& b : nextButtons) b->setActive(false);
  // The offset adds to each position, so the layout's own spacing is kept.
  for (auto& r : moveButtons) r->anchoredPosition += moveBy;
  if (title && !titleText.empty()) title->text = titleText;
}

void describe_LastLevel() {
  orca::describe<LastLevel>("LastLevel")
      .field<&LastLevel::nextButtons>("nextButtons")
      .field<&LastLevel::moveButtons>("moveButtons")
      .field<&LastLevel::moveBy>("moveBy")
      .field<&LastLevel::title>("title")
      .field<&LastLevel::titleText>("titleText");
}

}  // namespace game
