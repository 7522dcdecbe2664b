// What the two level lists share: reaching a level button and its switched children, putting a
// picture on a button's image, and paying for an unlocked level.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/ui/sprite.hpp"

namespace game::levellist {

// Button `i` (from 0) under `container`, or null when the row has no such button.
orca::GameObject* at(orca::GameObject& container, int i);
// Child `i` of a button; a missing child is a missing reference.
orca::GameObject& child(orca::GameObject& button, int i);
// Puts `picture` on the button's own image.
void setPicture(orca::GameObject& button, const orca::AssetPtr<orca::Sprite>& picture);
// A key's value, read as the level lists log it.
std::string keyText(std::string_view label, std::string_view key);
// Adds `amount` to "MoneyAmount", through the money counter shown in the scene when there is one.
void payMoney(int amount);

}  // namespace game::levellist
