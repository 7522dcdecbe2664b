// Reading and writing picture files with stb_image and stb_image_write.
#include "engine/render/picture.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

namespace orca {

Color Picture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // Rows are packed without padding at four bytes a pixel: in a picture 10 wide, x = 2, y = 1
  // starts at byte (10 + 2) * 4 = 48. The cast keeps the product out of int range limits.
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool Picture::writePng(const std::string& path, std::string& error) const {
  // The encoder reads width * height * 4 bytes through a bare pointer, so the buffer must match
  // the dimensions exactly.
  if (empty() || rgba.size() != static_cast<size_t>(width) * height * 4) {
    error = "cannot write '" + path + "': the picture is empty";
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    error = "cannot write '" + path + "' (is the folder there and writable?)";
    return false;
  }
  return true;
}

Picture Picture::load(const std::string& path, std::string& error) {
  Picture img;
  int n = 0;
  // The final 4 asks for RGBA whatever the file holds; n only receives the file's own channel
  // count.
  unsigned char* data = stbi_load(path.c_str(), &img.width, &img.height, &n, 4);
  if (!data) {
    const char* why = stbi_failure_reason();
    error = "cannot read picture '" + path + "': " + (why ? why : "unknown reason");
    img.width = img.height = 0;
    return img;
  }
  img.rgba.assign(data, data + static_cast<size_t>(img.width) * img.height * 4);
  stbi_image_free(data);
  return img;
}

}  // namespace orca
