/*
 * Builds one table of keys, each with its code, a short lower-case name and an enumeration member
 * name, and answers lookups in both directions from it. Two indexes are derived from the table on
 * first use: one from normalised names to codes, which keyFromName reads, and one from codes to
 * table rows, which keyName and keyMemberName share. KeyCode::None has no row, so the functions
 * that must report it handle it by hand. Nothing changes the table or the indexes once they are
 * built.
 */
#include "engine/input/key_code.hpp"

#include <array>
#include <cctype>
#include <unordered_map>
#include <vector>

namespace orca {
namespace {

struct KeyInfo {
  KeyCode code;
  std::string shortName;   // "left shift"
  std::string memberName;  // "LeftShift"
};

// Lower case with spaces, underscores and dashes dropped ("Left Shift" -> "leftshift"), but a
// name that is only punctuation ("-", "[") stays as it is.
std::string normalise(std::string_view s) {
  std::string out;
  // The dash test looks at the length of the whole input, so "page-up" becomes "pageup" while "-"
  // alone survives as the Minus key. The cast to unsigned char is needed because tolower is
  // undefined for negative values, which bytes above 127 can be where char is signed.
  for (char c : s)
    if (c != ' ' && c != '_' && !(c == '-' && s.size() > 1)) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Runs of consecutive codes are generated by loops and the rest comes from a literal list. A key
// added to the enumeration has no name, and is missing from keyCodeMembers, until it has a row
// here.
std::vector<KeyInfo> buildTable() {
  std::vector<KeyInfo> t;
  auto add = [&](KeyCode k, std::string s, std::string m) { t.push_back({k, std::move(s), std::move(m)}); };
  for (int i = 0; i < 26; ++i) {
    char lower = static_cast<char>('a' + i), upper = static_cast<char>('A' + i);
    // Relies on A to Z being consecutive: i = 7 gives 97 + 7 = 104, KeyCode::H, named "h" and "H".
    add(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i), std::string(1, lower), std::string(1, upper));
  }
  for (int i = 0; i < 10; ++i) {
    // The digit row owns the bare digit as its short name, so "5" means Alpha5 (53), while the
    // keypad's key needs its prefix: "keypad 5" is 305.
    auto k = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i);
    add(k, std::to_string(i), "Alpha" + std::to_string(i));
    add(static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + i), "keypad " + std::to_string(i),
        "Keypad" + std::to_string(i));
  }
  // Names count from 1 but i from 0: i = 4 gives 270 + 4 = 274, "f5" and "F5".
  for (int i = 0; i < 15; ++i)
    add(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i), "f" + std::to_string(i + 1),
        "F" + std::to_string(i + 1));
  for (int i = 0; i < 5; ++i)
    add(mouseKey(i), "mouse " + std::to_string(i), "Mouse" + std::to_string(i));
  // Each row is a code, then its short name, then its member name.
  const std::pair<KeyCode, std::array<const char*, 2>> named[] = {
      {KeyCode::Backspace, {"backspace", "Backspace"}}, {KeyCode::Tab, {"tab", "Tab"}},
      {KeyCode::Return, {"return", "Return"}}, {KeyCode::Escape, {"escape", "Escape"}},
      {KeyCode::Space, {"space", "Space"}}, {KeyCode::Quote, {"'", "Quote"}},
      {KeyCode::Comma, {",", "Comma"}}, {KeyCode::Minus, {"-", "Minus"}},
      {KeyCode::Period, {".", "Period"}}, {KeyCode::Slash, {"/", "Slash"}},
      {KeyCode::Semicolon, {";", "Semicolon"}}, {KeyCode::Equals, {"=", "Equals"}},
      {KeyCode::LeftBracket, {"[", "LeftBracket"}}, {KeyCode::Backslash, {"\\", "Backslash"}},
      {KeyCode::RightBracket, {"]", "RightBracket"}}, {KeyCode::BackQuote, {"`", "BackQuote"}},
      {KeyCode::Delete, {"delete", "Delete"}}, {KeyCode::UpArrow, {"up", "UpArrow"}},
      {KeyCode::DownArrow, {"down", "DownArrow"}}, {KeyCode::RightArrow, {"right", "RightArrow"}},
      {KeyCode::LeftArrow, {"left", "LeftArrow"}}, {KeyCode::Insert, {"insert", "Insert"}},
      {KeyCode::Home, {"home", "Home"}}, {KeyCode::End, {"end", "End"}},
      {KeyCode::PageUp, {"page up", "PageUp"}}, {KeyCode::PageDown, {"page down", "PageDown"}},
      {KeyCode::LeftShift, {"left shift", "LeftShift"}}, {KeyCode::RightShift, {"right shift", "RightShift"}},
      {KeyCode::LeftControl, {"left ctrl", "LeftControl"}}, {KeyCode::RightControl, {"right ctrl", "RightControl"}},
      {KeyCode::LeftAlt, {"left alt", "LeftAlt"}}, {KeyCode::RightAlt, {"right alt", "RightAlt"}},
      {KeyCode::CapsLock, {"caps lock", "CapsLock"}}, {KeyCode::Menu, {"menu", "Menu"}},
      {KeyCode::KeypadPeriod, {"keypad .", "KeypadPeriod"}}, {KeyCode::KeypadDivide, {"keypad /", "KeypadDivide"}},
      {KeyCode::KeypadMultiply, {"keypad *", "KeypadMultiply"}}, {KeyCode::KeypadMinus, {"keypad -", "KeypadMinus"}},
      {KeyCode::KeypadPlus, {"keypad +", "KeypadPlus"}}, {KeyCode::KeypadEnter, {"keypad enter", "KeypadEnter"}},
      {KeyCode::PadA, {"pad a", "PadA"}}, {KeyCode::PadB, {"pad b", "PadB"}},
      {KeyCode::PadX, {"pad x", "PadX"}}, {KeyCode::PadY, {"pad y", "PadY"}},
      {KeyCode::PadBack, {"pad back", "PadBack"}}, {KeyCode::PadGuide, {"pad guide", "PadGuide"}},
      {KeyCode::PadStart, {"pad start", "PadStart"}}, {KeyCode::PadLeftStick, {"pad left stick", "PadLeftStick"}},
      {KeyCode::PadRightStick, {"pad right stick", "PadRightStick"}},
      {KeyCode::PadLeftShoulder, {"pad left shoulder", "PadLeftShoulder"}},
      {KeyCode::PadRightShoulder, {"pad right shoulder", "PadRightShoulder"}},
      {KeyCode::PadUp, {"pad up", "PadUp"}}, {KeyCode::PadDown, {"pad down", "PadDown"}},
      {KeyCode::PadLeft, {"pad left", "PadLeft"}}, {KeyCode::PadRight, {"pad right", "PadRight"}},
  };
  for (auto& [k, n] : named) add(k, n[0], n[1]);
  return t;
}

const std::vector<KeyInfo>& table() {
  static const std::vector<KeyInfo> t = buildTable();
  return t;
}

// Both names of a key are indexed in normalised form, so a query must go through normalise too
// before it is looked up. emplace keeps the first entry for a name: "h" and "H" both reduce to "h"
// and the second insert does nothing, and an alias can't override a name from the table.
const std::unordered_map<std::string, KeyCode>& byName() {
  static const std::unordered_map<std::string, KeyCode> m = [] {
    std::unordered_map<std::string, KeyCode> out;
    for (auto& k : table()) {
      out.emplace(normalise(k.shortName), k.code);
      out.emplace(normalise(k.memberName), k.code);
    }
    // Aliases are inserted as written, so they must already be lower case without spaces, dashes
    // or underscores. The exception is " ", which normalise would turn into an empty string;
    // keyFromName looks it up unnormalised.
    const std::pair<const char*, KeyCode> aliases[] = {
        {"enter", KeyCode::Return}, {"esc", KeyCode::Escape}, {"leftcontrol", KeyCode::LeftControl},
        {"rightcontrol", KeyCode::RightControl}, {"lshift", KeyCode::LeftShift}, {"rshift", KeyCode::RightShift},
        {"lctrl", KeyCode::LeftControl}, {"rctrl", KeyCode::RightControl}, {"pageup", KeyCode::PageUp},
        {"uparrow", KeyCode::UpArrow}, {"downarrow", KeyCode::DownArrow}, {"leftarrow", KeyCode::LeftArrow},
        {"rightarrow", KeyCode::RightArrow}, {"del", KeyCode::Delete}, {" ", KeyCode::Space},
    };
    for (auto& [n, k] : aliases) out.emplace(n, k);
    return out;
  }();
  return m;
}

// Returns null for a code without a row, such as None or a number in a gap of the enumeration. The
// pointers stay valid because the table is a static that is never resized after it is built.
const KeyInfo* info(KeyCode k) {
  static const std::unordered_map<int, const KeyInfo*> m = [] {
    std::unordered_map<int, const KeyInfo*> out;
    for (auto& i : table()) out.emplace(static_cast<int>(i.code), &i);
    return out;
  }();
  auto it = m.find(static_cast<int>(k));
  return it == m.end() ? nullptr : it->second;
}

}  // namespace

std::optional<KeyCode> keyFromName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  // A single space names the Space key and has to skip normalise. Other input made only of spaces
  // or underscores reduces to an empty string, which matches no entry.
  std::string n = name == " " ? std::string(" ") : normalise(name);
  auto it = byName().find(n);
  if (it == byName().end()) return std::nullopt;
  return it->second;
}

std::string keyName(KeyCode k) {
  const KeyInfo* i = info(k);
  return i ? i->shortName : std::string();
}

std::string keyMemberName(KeyCode k) {
  // None is absent from the table, so without this test it would give an empty string like an
  // unknown code.
  if (k == KeyCode::None) return "None";
  const KeyInfo* i = info(k);
  return i ? i->memberName : std::string();
}

std::vector<std::pair<std::string, int>> keyCodeMembers() {
  // None goes first by hand; the others follow in table order, which is not numeric order.
  std::vector<std::pair<std::string, int>> out{{"None", 0}};
  for (auto& i : table()) out.emplace_back(i.memberName, static_cast<int>(i.code));
  return out;
}

}  // namespace orca
