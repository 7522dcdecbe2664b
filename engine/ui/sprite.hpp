// A picture for images: a texture and the part of it to show, with optional borders that a
// sliced image keeps unstretched.
#pragma once
#include <memory>

#include "engine/core/asset.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/ui_types.hpp"

namespace orca {

class Texture;  // engine/render

class Sprite : public Asset {
 public:
  static constexpr const char* kKind = "sprite";
  const char* kind() const override { return kKind; }

  std::shared_ptr<Texture> texture;
  vec2 textureSize{0, 0};  // the texture's size in pixels
  Rect rect;               // the part shown, texture pixels from the top-left
  vec4 border{0};          // left, bottom, right, top, in texture pixels (kept unstretched when sliced)

  // A sprite over the whole texture, or over `part` of it (texture pixels) when given.
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect part = {}, vec4 border = vec4(0));
  // The shown part in texture space (0..1, from the top-left).
  Rect uvRect() const;
};

}  // namespace orca
