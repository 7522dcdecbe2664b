/*
 * Turns a screenshot into a small opaque PNG on disk and later reads it back as a sprite. Saving
 * shrinks the picture first, and saving and loading take the file name from the same function, so
 * they agree on where a level's picture lives. Trouble with the folder or the file ends in a log
 * line or a null result, which the caller has to expect.
 */
#include "game/level/level_pictures.hpp"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/render/texture.hpp"

namespace game::level_pictures {

namespace fs = std::filesystem;

namespace {

fs::path cacheRoot() {
  // A variable that is set but empty counts as unset, so the search moves on to the next one.
  if (const char* dir = std::getenv("ORCA_CACHE_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return fs::path(xdg) / "orca";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "orca";
  return fs::temp_directory_path() / "orca-cache";
}

}  // namespace

fs::path pathOf(int level) { return cacheRoot() / "levels" / ("level" + std::to_string(level) + ".png"); }

// A box filter over the source pixels that fall in each kept pixel.
orca::Picture shrink(const orca::Picture& screen) {
  orca::Picture out;
  if (screen.empty()) return out;
  int w = screen.width, h = screen.height;
  // Multiplying before dividing matters, as kWidth / kHeight alone would be 1 in integers. A 1000
  // by 1000 source gives cropW = min(1000, 1777) = 1000 and cropH = min(1000, 562) = 562, so y0
  // becomes 219.
  int cropW = std::min(w, h * kWidth / kHeight), cropH = std::min(h, w * kHeight / kWidth);
  int x0 = (w - cropW) / 2, y0 = (h - cropH) / 2;
  out.width = kWidth, out.height = kHeight;
  out.rgba.assign(static_cast<size_t>(kWidth * kHeight * 4), 0);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Each span ends where the next one begins, and max keeps it at least one source pixel wide,
      // so n is never zero below. With a crop 192 wide, x = 0 and x = 1 both read the first
      // column.
      int sx0 = x0 + x * cropW / kWidth, sx1 = std::max(sx0 + 1, x0 + (x + 1) * cropW / kWidth);
      int sy0 = y0 + y * cropH / kHeight, sy1 = std::max(sy0 + 1, y0 + (y + 1) * cropH / kHeight);
      unsigned sum[4] = {0, 0, 0, 0}, n = 0;
      for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx, ++n)
          for (int c = 0; c < 4; ++c) sum[c] += screen.rgba[static_cast<size_t>((sy * w + sx) * 4 + c)];
      for (int c = 0; c < 4; ++c) out.rgba[static_cast<size_t>((y * kWidth + x) * 4 + c)] = static_cast<uint8_t>(sum[c] / n);
    }
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;  // the sea is opaque
  return out;
}

bool save(const orca::Picture& screen, int level) {
  const fs::path file = pathOf(level);
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::string error;
  // After a folder error nothing is written, and the log line carries that error instead of the
  // writer's.
  if (!ec && shrink(screen).writePng(file.string(), error)) return true;
  orca::log("Level picture not kept: " + file.string() + (ec ? ": " + ec.message() : ": " + error));
  return false;
}

std::shared_ptr<orca::Sprite> load(int level) {
  const fs::path file = pathOf(level);
  std::error_code ec;
  // A level without a picture is an ordinary case and gives null without a log line.
  if (!fs::exists(file, ec)) return nullptr;
  std::string error;
  auto texture = orca::Texture::load(file.string(), error);
  if (!texture) {
    orca::log("Level picture unreadable: " + error);
    return nullptr;
  }
  return orca::Sprite::create(texture);
}

}  // namespace game::level_pictures
