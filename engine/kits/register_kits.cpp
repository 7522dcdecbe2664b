#include "engine/kits/register_kits.hpp"

#include "engine/kits/car/register_car_kit.hpp"
#include "engine/kits/combat/register_combat_kit.hpp"
#include "engine/kits/events/register_events_kit.hpp"
#include "engine/kits/path/register_path_kit.hpp"

namespace orca {

// One registration list per kit folder.
void registerKits() {
  register_car_kit();
  register_combat_kit();
  register_events_kit();
  register_path_kit();
}

}  // namespace orca
