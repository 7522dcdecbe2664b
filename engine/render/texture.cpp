/*
 * Holds texture pixels on the CPU side, and keeps a pool of reusable render textures. Pixels
 * arrive at once by copy or by move, or later through a stored draw function that runs when they
 * are first needed. Changes to the pixels raise a version number, by which a holder of a copy can
 * tell that it is out of date. Render textures share the size and version handling but keep no
 * bytes here. Temporaries are borrowed with getTemporary, handed back with releaseTemporary, and
 * aged by trimTemporaries.
 */
#include "engine/render/texture.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/render/picture.hpp"

namespace orca {

namespace {
std::string label(const std::string& name) { return name.empty() ? "Texture" : "Texture '" + name + "'"; }
}  // namespace

// Sizes below 1 are raised to 1, and the pixels start as zero bytes, which is transparent in both
// formats.
Texture::Texture(int width, int height, TextureFormat format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format) {
  pixels_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0);
}

// Checks the size before constructing, because the constructor would quietly raise a bad one to 1.
// A wrong byte count is caught and logged by setPixels, and the result is then null.
std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::span<const uint8_t> pixels,
                                             std::string name, TextureFormat format) {
  if (width < 1 || height < 1) {
    log(label(name) + ": " + std::to_string(width) + "x" + std::to_string(height) + " is not a valid size");
    return nullptr;
  }
  auto t = std::make_shared<Texture>(width, height, format);
  t->name = std::move(name);
  if (!t->setPixels(pixels)) return nullptr;
  return t;
}

// Takes over the caller's buffer instead of copying it. Input that does not fit goes to the
// copying overload, which logs the reason and returns null.
std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<uint8_t>&& pixels, std::string name,
                                             TextureFormat format) {
  const size_t bpp = format == TextureFormat::RGBA8 ? 4 : 1;
  if (width < 1 || height < 1 || pixels.size() != static_cast<size_t>(width) * height * bpp)
    return fromPixels(width, height, std::span<const uint8_t>(pixels), std::move(name), format);  // says what is wrong
  // Made as 1x1 so the constructor does not allocate and zero a full-size buffer that is about to
  // be replaced.
  auto t = std::make_shared<Texture>(1, 1, format);
  t->width_ = width, t->height_ = height;
  t->pixels_ = std::move(pixels);
  t->name = std::move(name);
  return t;
}

std::shared_ptr<Texture> Texture::drawnOnUse(int width, int height, std::function<std::vector<uint8_t>()> draw,
                                             std::string name, TextureFormat format) {
  if (width < 1 || height < 1 || !draw) {
    log(label(name) + ": " + std::to_string(width) + "x" + std::to_string(height) +
        (draw ? " is not a valid size" : " has nothing to draw it"));
    return nullptr;
  }
  auto t = std::make_shared<Texture>(1, 1, format);
  t->width_ = width, t->height_ = height;
  // Empty pixels together with a set draw_ mark a texture that is still to be drawn. Its width and
  // height are already the final ones.
  t->pixels_.clear();
  t->name = std::move(name);
  t->draw_ = std::move(draw);
  return t;
}

// Callers test draw_ first, since an empty function cannot be called. The version is left alone:
// this supplies the content the texture was created with, not a change to it.
void Texture::drawNow() const {
  // Taken out of the member before running, so the function runs once and what it captured is
  // freed on return.
  const auto draw = std::exchange(draw_, nullptr);
  std::vector<uint8_t> px = draw();
  const size_t need = static_cast<size_t>(width_) * height_ * bytesPerPixel();
  // Later code indexes by width and height, so the buffer must have exactly this size even when
  // the draw function returns something else.
  if (px.size() != need) {
    log(label(name) + ": drawn with " + std::to_string(px.size()) + " bytes (" + std::to_string(need) +
        " needed); left transparent");
    px.assign(need, 0);
  }
  pixels_ = std::move(px);
}

std::shared_ptr<Texture> Texture::fromPicture(const Picture& picture, std::string name) {
  return fromPixels(picture.width, picture.height, picture.rgba, std::move(name));
}

// An empty picture is the sign of failure, and Picture::load has been given error to explain it.
// The path becomes the texture's name.
std::shared_ptr<Texture> Texture::load(const std::string& path, std::string& error) {
  Picture img = Picture::load(path, error);
  if (img.empty()) return nullptr;
  return fromPicture(img, path);
}

// One shared texture, made on first use. Changing its pixels would affect everything that draws
// with it.
const std::shared_ptr<Texture>& Texture::white() {
  static std::shared_ptr<Texture> t = [] {
    const uint8_t px[4] = {255, 255, 255, 255};
    return fromPixels(1, 1, px, "white");
  }();
  return t;
}

const std::shared_ptr<Texture>& Texture::black() {
  static std::shared_ptr<Texture> t = [] {
    const uint8_t px[4] = {0, 0, 0, 255};
    return fromPixels(1, 1, px, "black");
  }();
  return t;
}

bool Texture::setPixels(std::span<const uint8_t> pixels) {
  size_t need = static_cast<size_t>(width_) * height_ * bytesPerPixel();
  if (pixels.size() != need) {
    log(label(name) + ": " + std::to_string(pixels.size()) + " bytes given for " + std::to_string(width_) + "x" +
        std::to_string(height_) + (format_ == TextureFormat::RGBA8 ? " RGBA8" : " Alpha8") + " (" +
        std::to_string(need) + " needed)");
    return false;
  }
  // New content for the whole texture makes a pending draw pointless, and leaving it set would
  // overwrite these pixels later. It is dropped only after the size check, so a rejected call
  // changes nothing.
  draw_ = nullptr;
  pixels_.assign(pixels.begin(), pixels.end());
  ++version_;
  return true;
}

bool Texture::setPixels(int x, int y, int w, int h, std::span<const uint8_t> pixels) {
  // A rectangle may touch the right and bottom edges, and an empty one is allowed.
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_) {
    log(label(name) + ": rectangle " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
        std::to_string(h) + " lies outside " + std::to_string(width_) + "x" + std::to_string(height_));
    return false;
  }
  // The rest of the picture must exist before part of it is replaced: the buffer is still empty
  // here, and a later draw would wipe out the patch.
  if (draw_) drawNow();
  const size_t bpp = bytesPerPixel();
  if (pixels.size() != static_cast<size_t>(w) * h * bpp) {
    log(label(name) + ": " + std::to_string(pixels.size()) + " bytes given for a " + std::to_string(w) + "x" +
        std::to_string(h) + " rectangle");
    return false;
  }
  // Source rows are tightly packed while target rows are a full texture width apart. With width 8,
  // x 3, y 2 and 4 bytes per pixel, row 1 is written at ((2 + 1) * 8 + 3) * 4 = 108.
  for (int row = 0; row < h; ++row)
    std::memcpy(&pixels_[((static_cast<size_t>(y) + row) * width_ + x) * bpp], &pixels[row * w * bpp], w * bpp);
  ++version_;
  return true;
}

// The old picture is not scaled or kept: the pixels become zero, and a pending draw is dropped
// because it was made for the old size.
void Texture::resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  draw_ = nullptr;
  pixels_.assign(isRenderTexture() ? 0 : static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0);
  ++version_;
}

// May run the pending draw, even though it is const. Positions outside the texture, and render
// textures, whose byte buffer is empty, read as transparent black.
Color Texture::getPixel(int x, int y) const {
  if (draw_) drawNow();
  if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const size_t i = (static_cast<size_t>(y) * width_ + x) * bytesPerPixel();
  // Alpha8 stores coverage alone, so the colour reads as white.
  if (format_ == TextureFormat::Alpha8) return {1, 1, 1, pixels_[i] / 255.0f};
  return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

// ---- render textures -------------------------------------------------------------------

RenderTexture::RenderTexture(int width, int height, bool depth) : Texture(1, 1), depth_(depth) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  pixels_.clear();
}

void RenderTexture::resize(int width, int height) {
  // An unchanged size returns early, so the version does not rise and the call can be repeated
  // cheaply.
  if (width == width_ && height == height_) return;
  Texture::resize(width, height);
}

namespace {
struct Pooled {
  std::shared_ptr<RenderTexture> rt;
  bool inUse;
  int idleFrames;
};
std::vector<Pooled>& pool() {
  static std::vector<Pooled> p;
  return p;
}
}  // namespace

// Reuse needs an exact match of size and depth. Nothing here clears a reused texture, so expect
// leftovers from its last user and draw over the whole of it.
std::shared_ptr<RenderTexture> RenderTexture::getTemporary(int width, int height, bool depth) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  for (auto& p : pool())
    if (!p.inUse && p.rt->width() == width && p.rt->height() == height && p.rt->hasDepth() == depth) {
      p.inUse = true;
      p.idleFrames = 0;
      return p.rt;
    }
  auto rt = std::make_shared<RenderTexture>(width, height, depth);
  rt->name = "temporary";
  // The pool keeps its own reference, so a caller letting go of the pointer does not free the
  // slot; releaseTemporary does.
  pool().push_back({rt, true, 0});
  return rt;
}

// Marks the slot free without destroying the texture, and a pointer that is not from the pool is
// ignored. The caller's pointer stays valid, but the next getTemporary may hand the same texture
// to someone else.
void RenderTexture::releaseTemporary(const std::shared_ptr<RenderTexture>& rt) {
  for (auto& p : pool())
    if (p.rt == rt) p.inUse = false;
}

// Idle time is counted in calls to this function, so it is meant to run once a frame. A free
// texture goes on its fourth call in a row without reuse, provided the pool holds the last
// reference.
void RenderTexture::trimTemporaries() {
  auto& v = pool();
  for (auto& p : v)
    if (!p.inUse) ++p.idleFrames;
  // Textures idle for a few frames (and not held elsewhere) go.
  std::erase_if(v, [](const Pooled& p) { return !p.inUse && p.idleFrames > 3 && p.rt.use_count() == 1; });
}

}  // namespace orca
