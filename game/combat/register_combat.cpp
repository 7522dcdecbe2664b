#include "game/combat/register_combat.hpp"

#include "game/combat/Bullet.hpp"
#include "game/combat/firebullet.hpp"

namespace game {

void register_combat() {
  describe_Bullet();
  describe_firebullet();
}

}  // namespace game
