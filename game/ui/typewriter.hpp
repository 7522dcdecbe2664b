// Types out, one character per 0.125 seconds of game time, the text its own UI text held when
// it was enabled.
#pragma once
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/text.hpp"

namespace game {

class typewriter : public orca::Component {
 public:
  static constexpr float kStep = 0.125f;

  orca::Ref<orca::Text> txt;
  std::string story;

  void onEnable() override;

  orca::Co PlayText();
};

void describe_typewriter();

}  // namespace game
