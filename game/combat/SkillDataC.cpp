/*
 * Registers the skill list for reflection; the records' fields are not described here.
 */
#include "game/combat/SkillDataC.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_SkillDataC() {
  orca::describe<SkillDataC>("SkillDataC")
      .field<&SkillDataC::skill>("skill");
}

}  // namespace game
