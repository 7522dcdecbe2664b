/*
 * Builds a shop list from sprites and keeps its purchases and selection in the saved preferences.
 * Starting up restores the selection, creates the cards and then paints them. A tap goes through
 * `ItemSelected`, which either offers the item for sale or saves it as the selection, and the buy
 * button acts on whatever `SelectedIndex` holds. Selections count from 1 with 0 for no item, while
 * saved keys and `ItemGameObject` count from 0.
 */
#include "game/economy/ItemManager.hpp"

#include "engine/prefs/prefs.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/image.hpp"
#include "game/economy/MyItem.hpp"
#include "game/level/prefs_keys.hpp"

namespace game {

using orca::Prefs;

void ItemManager::start() {
  const std::string selectedKey = keys::itemSelectedIndex(ItemName);
  if (!Prefs::hasKey(selectedKey)) Prefs::setInt(selectedKey, 0);
  SelectedIndex = Prefs::getInt(selectedKey);
  buildItems();
  // Must follow `buildItems`, since it tints the cards that were just created under `Container`.
  DeselectItems(SelectedIndex);
  Title->text = ItemName;
  BuyButton->interactable = false;
}

void ItemManager::buildItems() {
  ItemGameObject.clear();
  for (size_t j = 0; j < sprite.size(); ++j) {
    const int index = static_cast<int>(j);
    // The key uses the index from 0 and the card name counts from 1: the first "Hats" card is
    // named "Hats1" but saved under "Hats0".
    const std::string key = keys::itemBought(ItemName, index);
    if (!Prefs::hasKey(key)) Prefs::setInt(key, 0);
    orca::GameObject* item = orca::engine().instantiate(*ItemPrefab, &Container->transform());
    item->name = ItemName + std::to_string(index + 1);  // "Hats1", ...: each card its own path
    ItemGameObject.emplace_back(item);
    orca::Ref<ItemManager> self(this);
    // `index` is captured by value, so each card reports its own selection number; card 0 reports
    // selection 1.
    orca::must(item->getComponent<orca::Button>()).onClick.addListener([self, index] {
      if (self) self->ItemSelected(index + 1);
    });
    orca::must(item->getComponent<MyItem>()).SetUpProduct(sprite[j], ItemPrice, Prefs::getInt(key) != 0);
  }
}

// Turns a selection into its saved key: selection 3 of "Hats" reads "Hats2".
std::string ItemManager::boughtKey(int s) const { return keys::itemBought(ItemName, s - 1); }

// Selection 0 has no saved key and is answered before any lookup.
bool ItemManager::bought(int s) const { return s > 0 && Prefs::getInt(boughtKey(s)) != 0; }

void ItemManager::DeselectItems(int s) {
  const orca::Transform& container = Container->transform();
  for (size_t i = 0; i < container.childCount(); ++i)
    if (auto* image = container.child(i)->gameObject().getComponent<orca::Image>()) image->color = {1, 1, 1, 1};
  // Children line up with selections because child 0 is the no-item entry and the cards follow it.
  if (s >= 0 && static_cast<size_t>(s) < container.childCount())
    if (auto* image = container.child(static_cast<size_t>(s))->gameObject().getComponent<orca::Image>())
      image->color = {0.5f, 0.5f, 0.5f, 1};
  for (auto& preview : IapItems) preview->setActive(false);
  // `IapItems` needs an entry for selection 0 too, so three items take four previews; `at` throws
  // when the selection has none.
  orca::must(IapItems.at(static_cast<size_t>(s)).get()).setActive(true);
}

void ItemManager::ItemSelected(int s) {
  // Set even for an item not yet bought, because `BuySelectedItem` reads it; the saved selection
  // changes only further down.
  SelectedIndex = s;
  if (s != 0 && !bought(s)) {
    BuyButton->interactable = true;
    DeselectItems(s);
    return;
  }
  BuyButton->interactable = false;
  Prefs::setInt(keys::itemSelectedIndex(ItemName), s);
  DeselectItems(s);
}

void ItemManager::BuySelectedItem() {
  const int coins = Prefs::getInt(keys::kCoins);
  if (coins <= ItemPrice || SelectedIndex <= 0 || bought(SelectedIndex)) return;
  // With three cards, selection 3 passes and uses element 2, while selection 4 stops here.
  if (static_cast<size_t>(SelectedIndex) > ItemGameObject.size()) return;
  orca::must(ItemGameObject[static_cast<size_t>(SelectedIndex - 1)]->getComponent<MyItem>()).Product.PurchaseStatus = true;
  Prefs::setInt(keys::kCoins, coins - ItemPrice);
  // Marks the item as bought but leaves the saved selection alone; another tap on the card is what
  // selects it.
  Prefs::setInt(boughtKey(SelectedIndex), 1);
  BuyButton->interactable = false;
}

void describe_ItemManager() {
  orca::describe<ItemManager>("ItemManager")
      .field<&ItemManager::Title>("Title")
      .field<&ItemManager::Container>("Container")
      .field<&ItemManager::ItemPrefab>("ItemPrefab")
      .field<&ItemManager::ItemName>("ItemName")
      .field<&ItemManager::ItemPrice>("ItemPrice")
      .field<&ItemManager::SelectedIndex>("SelectedIndex")
      .field<&ItemManager::BuyButton>("BuyButton")
      .field<&ItemManager::ItemGameObject>("ItemGameObject")
      .field<&ItemManager::sprite>("sprite")
      .field<&ItemManager::IapItems>("IapItems")
      .op("ItemSelected", &ItemManager::ItemSelected)
      .op("BuySelectedItem", &ItemManager::BuySelectedItem)
      .op("DeselectItems", &ItemManager::DeselectItems);
}

}  // namespace game
