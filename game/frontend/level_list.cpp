#include "game/frontend/level_list.hpp"

#include "engine/prefs/prefs.hpp"
#include "engine/ui/image.hpp"
#include "game/economy/playertexturechange.hpp"
#include "game/level/prefs_keys.hpp"

namespace game::levellist {

orca::GameObject* at(orca::GameObject& container, int i) {
  if (i < 0) return nullptr;
  orca::Transform* t = container.transform().child(static_cast<size_t>(i));
  return t ? &t->gameObject() : nullptr;
}

orca::GameObject& child(orca::GameObject& button, int i) {
  orca::Transform* t = button.transform().child(static_cast<size_t>(i));
  return orca::must(t ? &t->gameObject() : nullptr);
}

void setPicture(orca::GameObject& button, const orca::AssetPtr<orca::Sprite>& picture) {
  orca::must(button.getComponent<orca::Image>()).sprite = picture;
}

std::string keyText(std::string_view label, std::string_view key) {
  return std::string(label) + std::to_string(orca::Prefs::getInt(key));
}

// The payment starts from the stored counter, so it holds whether or not a money display is in
// the scene, and whatever else changed the counter earlier in this frame.
void payMoney(int amount) {
  int money = orca::Prefs::getInt(keys::kMoneyAmount) + amount;
  if (playertexturechange::instance) playertexturechange::instance->moneyAmount = money;
  orca::Prefs::setInt(keys::kMoneyAmount, money);
}

}  // namespace game::levellist
