// A small argument value for operations called by name (buttons, messages, delayed calls).
#pragma once
#include <string>
#include <variant>

namespace orca {

using Value = std::variant<std::monostate, bool, int, float, std::string>;

}  // namespace orca
