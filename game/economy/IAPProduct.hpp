// The parts of one item button of a shop list: its picture, its price text, the price tag shown
// until it is bought, and whether it is bought.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

struct IAPProduct {
  orca::Ref<orca::Image> sprite;
  orca::Ref<orca::Text> priceText;
  orca::Ref<orca::GameObject> PriceTag;
  bool PurchaseStatus = false;
};

void describe_IAPProduct();

}  // namespace game
