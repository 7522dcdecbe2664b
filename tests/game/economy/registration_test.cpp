/*
 * Looks up the economy classes and the advert enumerations in orca's type registry and compares
 * them with tables written out here. The class test finds a type by its name, then checks its
 * fields by count, order and spelling, and its operations by presence. The enumeration test
 * compares whole member lists. Both read the registry and change nothing in it, so a renamed or
 * reordered entry shows up here before scene data stops matching.
 */
#include "engine/reflect/type.hpp"
#include "tests/game/economy/economy_fixture.hpp"

namespace game::testing {
namespace {

using Registered = Economy;

// Scene files, buttons and messages name these classes, fields and operations letter for letter.
TEST_F(Registered, EconomyClassesTheirFieldsAndOperations) {
  // The two lists are held to different rules: fields must match exactly and in order, while ops
  // may be a subset of what the type registers.
  struct Case {
    const char* cls;
    std::vector<const char*> fields;
    std::vector<const char*> ops;
  };
  // Shared by the three advert classes below, so a change to one of these names is checked on all
  // of them.
  const std::vector<const char*> rewarded{"LoadAd", "ShowAd", "OnAdLoaded", "OnAdShowStart", "OnAdShowClick"};
  const Case cases[] = {
      {"AdsInitializer", {"_testMode", "_gameId"}, {"InitializeAds", "OnInitializationComplete"}},
      {"RewardedAdsButton100coins", {"_androidAdUnitId"}, rewarded},
      {"RewardedAdsButton2xcoins", {"_androidAdUnitId", "coin2xpop"}, rewarded},
      {"InterstitialAdExample", {"_androidAdUnitId"}, rewarded},
      {"claimbtn", {"rewardpopup", "xbtn"}, {"rewardclaim"}},
      {"reward2x", {"xbtn"}, {"x2btn"}},
      {"adsinitialize", {}, {}},
      {"ShowCoins", {"CoinsCounter"}, {}},
      {"playertexturechange", {"moneyAmount", "moneyAmountText", "moneyAmountText1"}, {}},
      {"bubblescript", {"prefab_bubble", "back_ground", "inst", "a", "bubl", "random_range"}, {"bubblebool"}},
      {"bubble_touch_reward",
       {"particale_bubble", "bubble_sound", "m_rigidbody", "m_speed", "coin_pos"},
       {"bubble_touch", "bubbletouch"}},
      {"atmdraw", {"atm", "canatm", "dollar", "dummy", "money"}, {"btnmoney", "exitatm"}},
      {"LevelRewardOffer", {"amount"}, {}},
      {"RewardToast", {"seconds"}, {"Close", "CloseLater"}},
  };
  const orca::TypeRegistry& types = orca::TypeRegistry::get();
  for (const Case& c : cases) {
    const orca::ComponentType* t = types.find(c.cls);
    // The asserts end the test at the first missing class, because t is dereferenced right after;
    // equal sizes also keep the index in the loop below within both lists.
    ASSERT_NE(t, nullptr) << c.cls;
    ASSERT_EQ(t->fields.size(), c.fields.size()) << c.cls;
    for (size_t i = 0; i < c.fields.size(); ++i) EXPECT_EQ(t->fields[i].name, c.fields[i]) << c.cls;
    for (const char* op : c.ops) EXPECT_NE(t->op(op), nullptr) << c.cls << "." << op;
  }
}

// Scene data and logs use the advert service's states and errors by these names and numbers.
TEST_F(Registered, AdvertEnumerationsKeepTheirNumbers) {
  using Members = std::vector<std::pair<std::string, int>>;
  const std::pair<const char*, Members> cases[] = {
      {"AdvertCompletion", {{"SKIPPED", 0}, {"COMPLETED", 1}, {"UNKNOWN", 2}}},
      {"AdvertLoadError",
       {{"INITIALIZE_FAILED", 0}, {"INTERNAL_ERROR", 1}, {"INVALID_ARGUMENT", 2}, {"NO_FILL", 3}, {"TIMEOUT", 4},
        {"UNKNOWN", 5}}},
      {"AdvertShowError",
       {{"NOT_INITIALIZED", 0}, {"NOT_READY", 1}, {"VIDEO_PLAYER_ERROR", 2}, {"INVALID_ARGUMENT", 3},
        {"NO_CONNECTION", 4}, {"ALREADY_SHOWING", 5}, {"INTERNAL_ERROR", 6}, {"UNKNOWN", 7}}},
  };
  for (const auto& [name, members] : cases) {
    const orca::TypeDesc* t = orca::TypeRegistry::get().findType(name);
    ASSERT_NE(t, nullptr) << name;
    // Compares the entire list, so an added, missing, renumbered or reordered member fails.
    EXPECT_EQ(t->members, members) << name;
  }
}

}  // namespace
}  // namespace game::testing
