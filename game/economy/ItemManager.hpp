// One shop list of the item shop: every item at the same price in coins. A tap previews an
// item, the buy button buys the previewed one, and a tap on a bought item (or the no-item
// entry, child 0 of `Container`) selects it. Bought items and the selection are saved under
// keys made from `ItemName` (Hats0, Hats1, ..., HatsSelectedIndex).
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"

namespace game {

class ItemManager : public orca::Component {
 public:
  orca::Ref<orca::Text> Title;
  orca::Ref<orca::GameObject> Container;
  orca::Ref<orca::GameObject> ItemPrefab;
  std::string ItemName;
  int ItemPrice = 0;
  int SelectedIndex = 0;
  orca::Ref<orca::Button> BuyButton;
  std::vector<orca::Ref<orca::GameObject>> ItemGameObject;
  std::vector<orca::AssetPtr<orca::Sprite>> sprite;
  std::vector<orca::Ref<orca::GameObject>> IapItems;

  void start() override;

  // Selection s: 0 the no-item entry, k the k-th item (from 1).
  void ItemSelected(int s);
  void BuySelectedItem();
  // Tints the entries (the selected one gray) and shows the preview of selection s.
  void DeselectItems(int s);

 private:
  void buildItems();
  bool bought(int s) const;
  std::string boughtKey(int s) const;
};

void describe_ItemManager();

}  // namespace game
