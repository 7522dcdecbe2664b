/*
 * Registers the item button's parts as a plain record, not a component, so a component can hold
 * them as a field.
 */
#include "game/economy/IAPProduct.hpp"

#include "engine/reflect/describe.hpp"

namespace game {

void describe_IAPProduct() {
  orca::describeRecord<IAPProduct>("IAPProduct")
      .field<&IAPProduct::sprite>("sprite")
      .field<&IAPProduct::priceText>("priceText")
      .field<&IAPProduct::PriceTag>("PriceTag")
      .field<&IAPProduct::PurchaseStatus>("PurchaseStatus");
}

}  // namespace game
