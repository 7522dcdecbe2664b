// One item button of a shop list: shows the item's picture and price, and its price tag until
// the item is bought.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/sprite.hpp"
#include "game/economy/IAPProduct.hpp"

namespace game {

class MyItem : public orca::Component {
 public:
  IAPProduct Product;

  void SetUpProduct(orca::AssetPtr<orca::Sprite> picture, int price, bool bought);
};

void describe_MyItem();

}  // namespace game
