/*
 * Fills one shop card from the values its list passes in. The price tag is active only while the
 * item is not bought, and `PurchaseStatus` keeps the same answer for later.
 */
#include "game/economy/MyItem.hpp"

#include <string>

#include "engine/reflect/describe.hpp"

namespace game {

void MyItem::SetUpProduct(orca::AssetPtr<orca::Sprite> picture, int price, bool bought) {
  Product.sprite->sprite = std::move(picture);
  Product.priceText->text = std::to_string(price);
  Product.PurchaseStatus = bought;
  Product.PriceTag->setActive(!bought);
}

void describe_MyItem() { orca::describe<MyItem>("MyItem").field<&MyItem::Product>("Product"); }

}  // namespace game
