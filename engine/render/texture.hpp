// Textures: pictures for materials and 2D drawing (from RGBA8 or alpha-only pixels), and
// render textures that cameras and full-screen passes draw into. The GPU copy is hidden and
// made on first use; changing pixels uploads them again on the next draw.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/math.hpp"
#include "engine/render/gpu_slot.hpp"

namespace orca {

struct Picture;

enum class TextureFormat { RGBA8 = 0, Alpha8 = 1 };  // Alpha8 samples as (1, 1, 1, a)
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class WrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };

class Texture : public Asset {
 public:
  static constexpr const char* kKind = "texture";
  const char* kind() const override { return kKind; }

  // A texture of the given size, all pixels transparent black. Sizes below 1 become 1.
  explicit Texture(int width = 1, int height = 1, TextureFormat format = TextureFormat::RGBA8);
  // From tightly packed pixels, row 0 at the top (4 bytes a pixel for RGBA8, 1 for Alpha8).
  // Null, with one log line naming the texture, when the size or the byte count is wrong.
  static std::shared_ptr<Texture> fromPixels(int width, int height, std::span<const uint8_t> pixels,
                                             std::string name = "", TextureFormat format = TextureFormat::RGBA8);
  // The same, taking the pixels over instead of copying them.
  static std::shared_ptr<Texture> fromPixels(int width, int height, std::vector<uint8_t>&& pixels,
                                             std::string name = "", TextureFormat format = TextureFormat::RGBA8);
  static std::shared_ptr<Texture> fromPicture(const Picture& picture, std::string name = "");
  // Pixels drawn on first use: `draw` runs once, when something first reads or changes them, so
  // a run that never draws (headless) never pays for it. A result of the wrong byte count leaves
  // the texture transparent black, with one log line naming it.
  static std::shared_ptr<Texture> drawnOnUse(int width, int height, std::function<std::vector<uint8_t>()> draw,
                                             std::string name = "", TextureFormat format = TextureFormat::RGBA8);
  // Loads a picture file; null with `error` naming the file on failure.
  static std::shared_ptr<Texture> load(const std::string& path, std::string& error);
  // Shared 1×1 textures for flat colour.
  static const std::shared_ptr<Texture>& white();
  static const std::shared_ptr<Texture>& black();

  FilterMode filter = FilterMode::Bilinear;
  WrapMode wrap = WrapMode::Clamp;

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == TextureFormat::RGBA8 ? 4 : 1; }
  // Replaces all pixels (false and a log line when the byte count does not fit).
  bool setPixels(std::span<const uint8_t> pixels);
  // Replaces a sub-rectangle (x, y from the top-left); false when it does not fit.
  bool setPixels(int x, int y, int width, int height, std::span<const uint8_t> pixels);
  // Resizes; the content becomes transparent black.
  void resize(int width, int height);
  const std::vector<uint8_t>& pixels() const {
    if (draw_) drawNow();
    return pixels_;
  }
  Color getPixel(int x, int y) const;

  virtual bool isRenderTexture() const { return false; }
  // Bumped on every change of the pixels or size; the GPU copy follows it.
  uint64_t version() const { return version_; }
  GpuSlot& gpu() const { return gpu_; }

 protected:
  int width_ = 1;
  int height_ = 1;
  TextureFormat format_ = TextureFormat::RGBA8;
  mutable std::vector<uint8_t> pixels_;
  mutable std::function<std::vector<uint8_t>()> draw_;  // pixels not drawn yet
  uint64_t version_ = 1;

 private:
  void drawNow() const;
  mutable GpuSlot gpu_;
};

// A texture cameras and full-screen passes draw into (colour plus an optional depth buffer).
// Its pixels live on the GPU only; `RenderSystem::readPixels` reads them back.
class RenderTexture : public Texture {
 public:
  static constexpr const char* kKind = "rendertexture";
  const char* kind() const override { return kKind; }

  RenderTexture(int width, int height, bool depth = true);
  bool isRenderTexture() const override { return true; }
  bool hasDepth() const { return depth_; }
  void resize(int width, int height);

  // Pooled render textures for passes that need scratch space; release them when done.
  static std::shared_ptr<RenderTexture> getTemporary(int width, int height, bool depth = false);
  static void releaseTemporary(const std::shared_ptr<RenderTexture>& rt);
  // Drops pooled textures no one holds (the renderer calls this at the end of a frame).
  static void trimTemporaries();

 private:
  bool depth_ = true;
};

}  // namespace orca
