// The pictures of the levels on the level list: each is taken from the level itself the first
// time it is played in a window (a small copy of the sea without the HUD) and kept in the
// user's cache folder, so the list shows what each level looks like.
#pragma once
#include <filesystem>
#include <memory>

#include "engine/render/picture.hpp"
#include "engine/ui/sprite.hpp"

namespace game::level_pictures {

inline constexpr int kWidth = 384;   // the kept picture, 16:9
inline constexpr int kHeight = 216;

// $ORCA_CACHE_DIR, else $XDG_CACHE_HOME/orca, else ~/.cache/orca; then levels/level<N>.png.
std::filesystem::path pathOf(int level);
// A picture scaled down to kWidth × kHeight (the middle of it, cropped to 16:9 first).
orca::Picture shrink(const orca::Picture& screen);
// Writes the shrunk picture; false (and a log line naming the file) when it cannot.
bool save(const orca::Picture& screen, int level);
// The kept picture of a level as a sprite, or null when there is none or it cannot be read.
std::shared_ptr<orca::Sprite> load(int level);

}  // namespace game::level_pictures
