// Where the game keeps its saved progress and looks for the user's settings (XDG base dirs).
#pragma once
#include <filesystem>

namespace orca {

// $XDG_DATA_HOME/orca, else ~/.local/share/orca; empty when there is no home directory.
std::filesystem::path defaultDataDir();
// $XDG_CONFIG_HOME/orca, else ~/.config/orca; empty when there is no home directory.
std::filesystem::path defaultConfigDir();

}  // namespace orca
