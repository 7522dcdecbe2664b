// The level list's pictures: a screen shrinks to the kept size (cropped to 16:9 from its
// middle), is kept under the cache folder and read back as a sprite; a missing or broken file
// gives no picture, so the drawn icon stays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/level/level_pictures.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
namespace lp = level_pictures;

orca::Picture halves(int w, int h) {
  orca::Picture p;
  p.width = w, p.height = h;
  p.rgba.resize(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* px = &p.rgba[static_cast<size_t>((y * w + x) * 4)];
      px[0] = x < w / 2 ? 255 : 0, px[1] = 0, px[2] = x < w / 2 ? 0 : 255, px[3] = 10;
    }
  return p;
}

TEST(LevelPictures, AScreenShrinksFromItsMiddleAndIsOpaque) {
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1000, 1000}, std::pair{2000, 600}}) {
    SCOPED_TRACE(w);
    orca::Picture small = lp::shrink(halves(w, h));
    ASSERT_EQ(small.width, lp::kWidth);
    ASSERT_EQ(small.height, lp::kHeight);
    EXPECT_NEAR(small.pixel(10, 100).r, 1.0f, 0.01f);
    EXPECT_NEAR(small.pixel(lp::kWidth - 10, 100).b, 1.0f, 0.01f);
    EXPECT_NEAR(small.pixel(10, 100).a, 1.0f, 0.01f);
  }
  EXPECT_TRUE(lp::shrink(orca::Picture{}).empty());
}

TEST(LevelPictures, KeptUnderTheCacheFolderAndReadBack) {
  const fs::path dir = fs::temp_directory_path() / ("orca-level-pictures-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  ::setenv("ORCA_CACHE_DIR", dir.c_str(), 1);
  EXPECT_EQ(lp::pathOf(7), dir / "levels" / "level7.png");
  EXPECT_EQ(lp::load(7), nullptr);
  ASSERT_TRUE(lp::save(halves(1280, 720), 7));
  auto sprite = lp::load(7);
  ASSERT_NE(sprite, nullptr);
  // A file that is not a picture is no picture.
  std::ofstream(lp::pathOf(8)) << "not a png";
  EXPECT_EQ(lp::load(8), nullptr);
  ::unsetenv("ORCA_CACHE_DIR");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace game
