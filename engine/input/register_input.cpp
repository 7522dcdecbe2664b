/*
 * Registers KeyCode under its name, with the members that keyCodeMembers lists.
 */
#include "engine/input/register_input.hpp"

#include "engine/input/key_code.hpp"
#include "engine/reflect/describe.hpp"

namespace orca {

void registerInput() { describeEnum<KeyCode>("KeyCode", keyCodeMembers()); }

}  // namespace orca
