// Sits on the last level's variant: when that level starts it readies the complete popup for
// the end of the game. What leads on to a further level (the Next button) is switched off, the
// remaining buttons move by `moveBy` to close the gap, and the title, if given, says so.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace game {

class LastLevel : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> nextButtons;
  std::vector<orca::Ref<orca::RectTransform>> moveButtons;
  orca::vec2 moveBy{0};
  orca::Ref<orca::Text> title;
  std::string titleText;

  void start() override;
};

void describe_LastLevel();

}  // namespace game
