/*
 * Binds each field of the AiModeSet record to its name in the type registry. Run it before
 * describing a component that has a field of this type, since that description names the record.
 */
#include "engine/kits/combat/AiModeSet.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

void describe_AiModeSet() {
  describeRecord<AiModeSet>("AiModeSet")
      .field<&AiModeSet::approachDistance>("approachDistance")
      .field<&AiModeSet::speed>("speed")
      .field<&AiModeSet::attackAnimation>("attackAnimation")
      .field<&AiModeSet::bulletPrefab>("bulletPrefab")
      .field<&AiModeSet::attackPoint>("attackPoint")
      .field<&AiModeSet::attackCast>("attackCast")
      .field<&AiModeSet::comboDelay>("comboDelay")
      .field<&AiModeSet::attackDelay>("attackDelay")
      .field<&AiModeSet::attackVoice>("attackVoice");
}

}  // namespace orca
