// The keys of saved progress: every key the game reads or writes in the preference store, in
// one place, with its type. An absent key reads as 0, 0.0 or "".
#pragma once
#include <string>
#include <string_view>

#include "engine/prefs/prefs.hpp"

namespace game::keys {

// Level progression.
inline constexpr std::string_view kKey = "key";                // int: level being played or loaded, from 1
inline constexpr std::string_view kOpenLevel = "openlevel";    // int: highest unlocked level, main list
inline constexpr std::string_view kOpenLevel2 = "openlevel2";  // int: highest unlocked level, second list
inline constexpr std::string_view kScrollValue = "ScrollValue";  // float: main level list scroll, 0..1

// Balances.
inline constexpr std::string_view kCoins = "Coins";              // int: coin balance
inline constexpr std::string_view kReward = "reward";            // int: bonus of the double-coins video
inline constexpr std::string_view kMoneyAmount = "MoneyAmount";  // int: the money counter

// Choices and one-time flags.
inline constexpr std::string_view kPlayerSelect = "PlayerSelect";  // int: chosen character, 0 or 1
inline constexpr std::string_view kClowns = "clowns";              // int: difficulty, 2 easy, 3 medium, 4 difficult
inline constexpr std::string_view kLapCount = "lapcount";          // int: laps driven in the race level
inline constexpr std::string_view kTaturial = "taturial";          // int: level 1's tutorial was offered
inline constexpr std::string_view kPp = "pp";                      // int: the privacy notice was shown
inline constexpr std::string_view kNewTop = "newTop";              // int: texture index picked with V

// Player position in a combat level.
inline constexpr std::string_view kPlayerX = "PlayerX";  // float
inline constexpr std::string_view kPlayerY = "PlayerY";  // float
inline constexpr std::string_view kPlayerZ = "PlayerZ";  // float

// Volumes, 0..1.
inline constexpr std::string_view kGlobalVolume = "GlobalVolume";              // float: master
inline constexpr std::string_view kGlobalMusicVolume = "GlobalMusicVolume";    // float: music
inline constexpr std::string_view kGlobalSoundsVolume = "GlobalSoundsVolume";  // float: sound effects

// Labelling activities.
inline constexpr std::string_view kLanguage = "Language";  // string: "English", "Arabic", ...

// The two families built at run time from an item list's `ItemName`, both int.
inline constexpr std::string_view kSelectedIndexSuffix = "SelectedIndex";
// ItemName + "SelectedIndex": the selected entry of that list, 0 none, n the n-th item.
inline std::string itemSelectedIndex(std::string_view itemName) {
  return std::string(itemName) + std::string(kSelectedIndexSuffix);
}
// ItemName + decimal index: 1 when the item at that index (from 0) has been bought.
inline std::string itemBought(std::string_view itemName, int index) {
  return std::string(itemName) + std::to_string(index);
}

// Every fixed key with its type, for tools that set or check saved progress by name.
struct SavedKey {
  std::string_view name;
  orca::Prefs::Type type;
};
inline constexpr SavedKey kSavedKeys[] = {
    {kKey, orca::Prefs::Type::Int},
    {kOpenLevel, orca::Prefs::Type::Int},
    {kOpenLevel2, orca::Prefs::Type::Int},
    {kScrollValue, orca::Prefs::Type::Float},
    {kCoins, orca::Prefs::Type::Int},
    {kReward, orca::Prefs::Type::Int},
    {kMoneyAmount, orca::Prefs::Type::Int},
    {kPlayerSelect, orca::Prefs::Type::Int},
    {kClowns, orca::Prefs::Type::Int},
    {kLapCount, orca::Prefs::Type::Int},
    {kTaturial, orca::Prefs::Type::Int},
    {kPp, orca::Prefs::Type::Int},
    {kNewTop, orca::Prefs::Type::Int},
    {kPlayerX, orca::Prefs::Type::Float},
    {kPlayerY, orca::Prefs::Type::Float},
    {kPlayerZ, orca::Prefs::Type::Float},
    {kGlobalVolume, orca::Prefs::Type::Float},
    {kGlobalMusicVolume, orca::Prefs::Type::Float},
    {kGlobalSoundsVolume, orca::Prefs::Type::Float},
    {kLanguage, orca::Prefs::Type::String},
};

}  // namespace game::keys
