#include "game/frontend/register_frontend.hpp"

#include "game/frontend/levelmanager.hpp"

namespace game {

void register_frontend() { describe_levelmanager(); }

}  // namespace game
