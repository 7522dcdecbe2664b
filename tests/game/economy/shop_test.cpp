/*
 * Drives the hat shop, the component that wears the chosen hat and a separate money counter
 * through their public calls, then checks the saved keys and what is on screen. ItemManager builds
 * its entries from a template and keeps purchases and the selection in orca::Prefs; IAPItemManager
 * reads the same selection key to decide which object is active. Shop tests call build() before
 * touching the list, and reopen() followed by build() stands for a new visit with the keys kept.
 * The Counter tests use their own key, MoneyAmount, instead of Coins.
 */
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/scene/templates.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/IAPItemManager.hpp"
#include "game/economy/ItemManager.hpp"
#include "game/economy/MyItem.hpp"
#include "game/economy/playertexturechange.hpp"
#include "game/economy/shopping.hpp"
#include "tests/game/economy/economy_fixture.hpp"

namespace game::testing {
namespace {

using orca::Prefs;

// One shop entry. The Product paths start at the root's name, Item, so renaming the root or a
// child breaks the references. The root needs its Image for the selection tint and its Button for
// tap().
const char* const kItemTemplate = R"(name: Item
components:
  - {class: RectTransform}
  - {class: Image}
  - {class: Button}
  - {class: MyItem, Product: {sprite: Item/Picture, priceText: Item/Price, PriceTag: Item/Tag}}
children:
  - {name: Picture, components: [{class: RectTransform}, {class: Image}]}
  - {name: Price, components: [{class: RectTransform}, {class: Text}]}
  - {name: Tag}
)";

// A list named Hats of three pictures, its no-item entry, buy button and four previews.
struct Shop : Economy {
  ItemManager* list = nullptr;
  orca::Button* buy = nullptr;

  // Registers the template before build() asks for it and an empty scene for reopen() to load, and
  // starts from empty keys.
  Shop() {
    orca::Templates::addText("ShopTestItem", kItemTemplate, "ShopTestItem.yaml");
    Prefs::deleteAll();
    engine.registerScene("Shop", orca::sceneFromCode([](orca::Scene&) {}));
  }
  // The shop scene opened again: a fresh scene, the saved keys kept.
  void reopen() { engine.loadSceneNow("Shop"); }

  // Makes the list and everything it refers to, then runs one frame, after which the entries
  // exist. Call it again after reopen(): list and buy still point into the old scene until then.
  void build(int price = 100) {
    list = add<ItemManager>("Hats");
    auto* title = make("Title");
    title->addComponent<orca::RectTransform>();
    list->Title = title->addComponent<orca::Text>();
    auto* container = make("Container");
    container->addComponent<orca::RectTransform>();
    // Made first so that it is child 0. The list's own entries follow, which makes entry k item k
    // for k from 1 to 3.
    auto* none = make("None", &container->transform());
    none->addComponent<orca::RectTransform>();
    none->addComponent<orca::Image>();
    list->Container = container;
    list->ItemPrefab = orca::Templates::get("ShopTestItem");
    list->ItemName = "Hats";
    list->ItemPrice = price;
    auto* b = make("Buy");
    b->addComponent<orca::RectTransform>();
    b->addComponent<orca::Image>();
    buy = b->addComponent<orca::Button>();
    list->BuyButton = buy;
    // The pictures are empty; their number is what matters, as three of them give three entries.
    list->sprite = {orca::AssetPtr<orca::Sprite>{}, orca::AssetPtr<orca::Sprite>{}, orca::AssetPtr<orca::Sprite>{}};
    // One preview more than there are pictures, because preview 0 belongs to the no-item entry.
    for (int i = 0; i < 4; ++i) list->IapItems.emplace_back(make("Preview" + std::to_string(i)));
    frames(1);
  }
  orca::GameObject& entry(int s) { return list->Container->transform().child(static_cast<size_t>(s))->gameObject(); }
  // Valid from k = 1 on, as the no-item entry is built without a MyItem.
  MyItem& item(int k) { return *entry(k).getComponent<MyItem>(); }
  // Gives the index of the single active preview, -1 when none is active and -2 when several are:
  // with 0 and 2 active, found becomes 0 and the loop returns -2 at 2.
  int activePreview() {
    int found = -1;
    for (int i = 0; i < 4; ++i)
      if (list->IapItems[static_cast<size_t>(i)]->activeSelf()) {
        if (found != -1) return -2;  // more than one
        found = i;
      }
    return found;
  }
  void tap(int k) { entry(k).getComponent<orca::Button>()->press(); }
};

TEST_F(Shop, AFreshListWritesItsKeysShowsThePricesAndSelectsTheNoItemEntry) {
  build();
  EXPECT_EQ(Prefs::getInt("HatsSelectedIndex"), 0);
  // The purchase keys count from 0 while entries count from 1, so entry 1 is stored under Hats0.
  // hasKey tells a written 0 from a key that was never written.
  for (const char* key : {"Hats0", "Hats1", "Hats2"}) {
    EXPECT_TRUE(Prefs::hasKey(key)) << key;
    EXPECT_EQ(Prefs::getInt(key), 0) << key;
  }
  ASSERT_EQ(list->Container->transform().childCount(), 4u);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_TRUE(item(k).Product.PriceTag->activeSelf()) << k;
    EXPECT_EQ(item(k).Product.priceText->text, "100") << k;
  }
  // Half grey marks the selected entry, white the others.
  EXPECT_EQ(entry(0).getComponent<orca::Image>()->color, (orca::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(entry(1).getComponent<orca::Image>()->color, (orca::Color{1, 1, 1, 1}));
  EXPECT_EQ(activePreview(), 0);
  EXPECT_EQ(list->Title->text, "Hats");
  EXPECT_FALSE(buy->interactable);
}

// A tap on an unbought item changes the selection in memory and on screen, but the saved index
// stays 0, so the wearer never gets an item that was not paid for.
TEST_F(Shop, TappingAnUnboughtItemPreviewsItWithoutSavingTheSelection) {
  build();
  tap(2);
  EXPECT_EQ(list->SelectedIndex, 2);
  EXPECT_TRUE(buy->interactable);
  EXPECT_EQ(activePreview(), 2);
  EXPECT_EQ(entry(2).getComponent<orca::Image>()->color, (orca::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(Prefs::getInt("HatsSelectedIndex"), 0);
}

// The price must be exceeded, not just met: 100 coins buy nothing, 101 buy the item and leave 1.
TEST_F(Shop, APriceOfAHundredNeedsAHundredAndOneCoins) {
  struct Case {
    int coins;
    int after;
    bool bought;
  };
  for (const Case c : {Case{100, 100, false}, Case{101, 1, true}, Case{0, 0, false}}) {
    // The keys go before the list is built again, or a purchase from the previous case would be
    // read back.
    Prefs::deleteAll();
    reopen();
    build();
    Prefs::setInt("Coins", c.coins);
    tap(2);
    list->BuySelectedItem();
    EXPECT_EQ(Prefs::getInt("Coins"), c.after) << c.coins;
    // Entry 2 is stored under Hats1.
    EXPECT_EQ(Prefs::getInt("Hats1"), c.bought ? 1 : 0) << c.coins;
    EXPECT_EQ(item(2).Product.PurchaseStatus, c.bought) << c.coins;
    EXPECT_EQ(buy->interactable, !c.bought) << c.coins;
  }
}

// Buying and selecting are separate steps: 500 coins become 400, but the saved index moves to 3 on
// the next tap. The price tag is brought up to date when a list is built, hence the reopen below.
TEST_F(Shop, ABoughtItemIsSelectedByATapAndKeepsItsTagUntilTheListIsBuiltAgain) {
  build();
  Prefs::setInt("Coins", 500);
  tap(3);
  list->BuySelectedItem();
  list->BuySelectedItem();  // already bought: nothing more is paid
  EXPECT_EQ(Prefs::getInt("Coins"), 400);
  EXPECT_EQ(Prefs::getInt("HatsSelectedIndex"), 0);  // bought, not yet selected
  EXPECT_TRUE(item(3).Product.PriceTag->activeSelf());
  tap(3);
  EXPECT_EQ(Prefs::getInt("HatsSelectedIndex"), 3);
  EXPECT_FALSE(buy->interactable);

  reopen();
  build();
  EXPECT_EQ(list->SelectedIndex, 3);
  EXPECT_EQ(activePreview(), 3);
  EXPECT_FALSE(item(3).Product.PriceTag->activeSelf());
  EXPECT_TRUE(item(1).Product.PriceTag->activeSelf());
}

TEST_F(Shop, TheBuyButtonBuysNothingWhileTheNoItemEntryIsSelected) {
  build();
  Prefs::setInt("Coins", 500);
  list->ItemSelected(0);
  list->BuySelectedItem();
  EXPECT_EQ(Prefs::getInt("Coins"), 500);
  // Entry k uses key k - 1, so treating the no-item entry as an item would write Hats-1.
  EXPECT_FALSE(Prefs::hasKey("Hats-1"));
}

// The saved index picks the active object directly. An absent key is written and shows object 0; 7
// is past the three objects, so all of them end up inactive.
TEST_F(Shop, TheWornItemFollowsTheSavedSelection) {
  struct Case {
    const char* name;
    int saved;  // -1: absent
    int active;  // -1: none
  };
  const Case cases[] = {{"fresh", -1, 0}, {"second hat", 2, 2}, {"a value from an older list", 7, -1}};
  for (const Case& c : cases) {
    Prefs::deleteAll();
    if (c.saved >= 0) Prefs::setInt("HatsSelectedIndex", c.saved);
    auto* wearer = add<IAPItemManager>(c.name);
    wearer->key = "HatsSelectedIndex";
    for (int i = 0; i < 3; ++i) wearer->gameObjects.emplace_back(make(std::string(c.name) + std::to_string(i)));
    frames(1);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(wearer->gameObjects[static_cast<size_t>(i)]->activeSelf(), i == c.active) << c.name << " " << i;
    EXPECT_TRUE(Prefs::hasKey("HatsSelectedIndex")) << c.name;
  }
}

TEST_F(Shop, ABoughtAndSelectedItemIsWornAfterTheGameStartsAgain) {
  // A writable array, because mkdtemp replaces the X characters in place.
  char tmpl[] = "/tmp/orca-shop-XXXXXX";
  const std::string dir = mkdtemp(tmpl);
  ASSERT_TRUE(Prefs::open(dir));
  build();
  Prefs::setInt("Coins", 150);
  tap(2);
  list->BuySelectedItem();
  // The second tap selects the item; the purchase alone would leave index 0 saved.
  tap(2);
  Prefs::close();  // the game ends

  ASSERT_TRUE(Prefs::open(dir));  // and starts again
  reopen();
  auto* wearer = add<IAPItemManager>("Orca hats");
  wearer->key = "HatsSelectedIndex";
  // Four objects for three hats, since index 0 stands for no hat.
  for (int i = 0; i < 4; ++i) wearer->gameObjects.emplace_back(make("Hat" + std::to_string(i)));
  frames(1);
  EXPECT_TRUE(wearer->gameObjects[2]->activeSelf());
  EXPECT_FALSE(wearer->gameObjects[0]->activeSelf());
  EXPECT_EQ(Prefs::getInt("Coins"), 50);
  // The store is shared by the whole process, so it goes back to memory before its directory is
  // removed, and later tests do not write there.
  Prefs::close();
  Prefs::openInMemory();
  std::filesystem::remove_all(dir);
}

// The money display and the purchase popup in one scene. No frame runs in the constructor, so a
// test can save MoneyAmount before the first one.
struct Counter : Economy {
  shopping* counter = nullptr;
  playertexturechange* money = nullptr;

  Counter() {
    money = add<playertexturechange>("Money");
    // Walks over the addresses of both text fields so that each gets its own text object.
    for (auto* field : {&money->moneyAmountText, &money->moneyAmountText1}) {
      auto* o = make("MoneyText");
      o->addComponent<orca::RectTransform>();
      *field = o->addComponent<orca::Text>();
    }
    counter = add<shopping>("MarketBoat");
    counter->buypopup = make("BuyPopup");
    counter->p1 = make("P1");
    counter->p2 = make("P2");
    counter->bag = make("Bag");
    counter->bag->setActive(false);
  }
};

// A purchase costs 20: 40, 20, 0, and the third press finds too little. `a` counts the two that
// went through.
TEST_F(Counter, TwoPurchasesFromFortyLeaveNothingAndAThirdDoesNothing) {
  Prefs::setInt("MoneyAmount", 40);
  frames(1);
  counter->yesbtn();
  EXPECT_EQ(Prefs::getInt("MoneyAmount"), 20);
  EXPECT_FALSE(counter->buypopup->activeSelf());
  EXPECT_FALSE(counter->p1->activeSelf());
  frames(1);
  EXPECT_EQ(money->moneyAmountText->text, "20");
  // yesbtn switched the popup off, so it is opened by hand before the next press.
  counter->buypopup->setActive(true);
  counter->yesbtn();
  EXPECT_EQ(Prefs::getInt("MoneyAmount"), 0);
  counter->buypopup->setActive(true);
  counter->yesbtn();
  EXPECT_EQ(Prefs::getInt("MoneyAmount"), 0);
  EXPECT_EQ(counter->a, 2);
  EXPECT_TRUE(counter->buypopup->activeSelf());  // too little money: the popup stays
  frames(1);
  EXPECT_FALSE(counter->bag->activeSelf());
}

TEST_F(Counter, NoClosesThePopupAndSpendsNothing) {
  Prefs::setInt("MoneyAmount", 40);
  frames(1);
  counter->nobtn();
  EXPECT_FALSE(counter->buypopup->activeSelf());
  EXPECT_FALSE(counter->p2->activeSelf());
  EXPECT_EQ(Prefs::getInt("MoneyAmount"), 40);
  EXPECT_EQ(counter->a, 0);
}

}  // namespace
}  // namespace game::testing
