// An RGBA8 picture in memory (top row first), with PNG reading and writing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace orca {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, row 0 is the top of the picture

  bool empty() const { return width <= 0 || height <= 0; }
  // The pixel at column x, row y (y = 0 at the top), as 0..1 floats; transparent black outside.
  Color pixel(int x, int y) const;

  // Writes a PNG; false with `error` naming the file when it cannot.
  bool writePng(const std::string& path, std::string& error) const;
  // Reads a PNG, JPEG or other format stb_image knows; an empty image with `error` on failure.
  static Picture load(const std::string& path, std::string& error);
};

}  // namespace orca
