// Key codes for the keyboard, the pointer buttons and game-controller buttons, and their names.
//
// Printable keys carry their ASCII value ('a' = 97, '0' = 48); the other keys follow from 256.
// The numbers are fixed because scene files may store them. Names are matched without regard
// to case, spaces or underscores: "h", "Return", "escape", "space", "left shift", "LeftShift",
// "F5", "1" and "Alpha1" are all accepted (see keyFromName).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orca {

enum class KeyCode : int {
  None = 0,
  Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Quote = 39,
  Comma = 44, Minus = 45, Period = 46, Slash = 47,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash = 92, RightBracket = 93, BackQuote = 96,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,

  UpArrow = 256, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
  F1 = 270, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15,
  LeftShift = 290, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, CapsLock, Menu,
  Keypad0 = 300, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod = 310, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,

  // Pointer buttons: 0 primary (left), 1 secondary (right), 2 middle, then extra buttons.
  Mouse0 = 400, Mouse1, Mouse2, Mouse3, Mouse4,

  // Game-controller buttons, by their position on a standard pad.
  PadA = 420, PadB, PadX, PadY, PadBack, PadGuide, PadStart, PadLeftStick, PadRightStick,
  PadLeftShoulder, PadRightShoulder, PadUp, PadDown, PadLeft, PadRight,
};

// One past the highest key code; key state tables are this long.
inline constexpr int kKeyCodeCount = 448;

// The key of a name ("h", "Return", "left shift", "F5", "0", "mouse 1", "pad a"), or none.
std::optional<KeyCode> keyFromName(std::string_view name);
// The key's short lower-case name ("h", "return", "left shift", "f5", "0"); "" for none.
std::string keyName(KeyCode k);
// The key's enumeration member name ("H", "Return", "LeftShift", "F5", "Alpha0").
std::string keyMemberName(KeyCode k);

// Every member with its number, for describing the enumeration.
std::vector<std::pair<std::string, int>> keyCodeMembers();

// Pointer button `button` (0..4) as a key code.
inline KeyCode mouseKey(int button) { return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button); }

}  // namespace orca
