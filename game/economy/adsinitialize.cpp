/*
 * Registers the component by name, without fields or operations.
 */
#include "game/economy/adsinitialize.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_adsinitialize() { orca::describe<adsinitialize>("adsinitialize"); }

}  // namespace game
