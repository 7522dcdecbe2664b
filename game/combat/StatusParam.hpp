// A block of fight values: attack, defence, magic attack and defence, maximum health and mana.
#pragma once

namespace game {

struct StatusParam {
  int atk = 5;
  int def = 5;
  int matk = 5;
  int mdef = 5;
  int maxHealth = 100;
  int maxMana = 100;
};

void describe_StatusParam();

}  // namespace game
