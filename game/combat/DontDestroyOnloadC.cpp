#include "game/combat/DontDestroyOnloadC.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void DontDestroyOnloadC::awake() { orca::engine().dontDestroyOnLoad(&gameObject()); }

void describe_DontDestroyOnloadC() { orca::describe<DontDestroyOnloadC>("DontDestroyOnloadC"); }

}  // namespace game
