// The combat level's skill definitions.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "game/combat/skill_records.hpp"

namespace game {

class SkillDataC : public orca::Component {
 public:
  std::vector<SkillSetting> skill = std::vector<SkillSetting>(3);
};

void describe_SkillDataC();

}  // namespace game
