/*
 * Registers the BombHit record's fields by name; components using the record are described after
 * it.
 */
#include "engine/kits/combat/BombHit.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

void describe_BombHit() {
  describeRecord<BombHit>("BombHit")
      .field<&BombHit::enable>("enable")
      .field<&BombHit::bombEffect>("bombEffect")
      .field<&BombHit::bombRadius>("bombRadius");
}

}  // namespace orca
