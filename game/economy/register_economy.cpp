/*
 * Gathers the describe functions of the economy components into one call, so that their fields and
 * operations reach the type registry together. A new component needs both its header included here
 * and its describe call added below. The helpers in coins.hpp are plain functions, not a
 * component, and so have no entry.
 */
#include "game/economy/register_economy.hpp"

#include "game/economy/AdsInitializer.hpp"
#include "game/economy/IAPItemManager.hpp"
#include "game/economy/IAPProduct.hpp"
#include "game/economy/InterstitialAdExample.hpp"
#include "game/economy/ItemManager.hpp"
#include "game/economy/LevelRewardOffer.hpp"
#include "game/economy/MyItem.hpp"
#include "game/economy/OrcaSkin.hpp"
#include "game/economy/RewardToast.hpp"
#include "game/economy/RewardedAdsButton100coins.hpp"
#include "game/economy/RewardedAdsButton2xcoins.hpp"
#include "game/economy/ShowCoins.hpp"
#include "game/economy/adsinitialize.hpp"
#include "game/economy/atmdraw.hpp"
#include "game/economy/bubble_touch_reward.hpp"
#include "game/economy/bubblescript.hpp"
#include "game/economy/claimbtn.hpp"
#include "game/economy/playertexturechange.hpp"
#include "game/economy/reward2x.hpp"
#include "game/economy/shopping.hpp"

namespace game {

// Calls follow the includes, with capitals sorted before lower case; AdsInitializer and
// adsinitialize are two separate entries.
void register_economy() {
  describe_AdsInitializer();
  describe_IAPItemManager();
  describe_IAPProduct();
  describe_InterstitialAdExample();
  describe_ItemManager();
  describe_LevelRewardOffer();
  describe_MyItem();
  describe_OrcaSkin();
  describe_RewardToast();
  describe_RewardedAdsButton100coins();
  describe_RewardedAdsButton2xcoins();
  describe_ShowCoins();
  describe_adsinitialize();
  describe_atmdraw();
  describe_bubble_touch_reward();
  describe_bubblescript();
  describe_claimbtn();
  describe_playertexturechange();
  describe_reward2x();
  describe_shopping();
}

}  // namespace game
