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
  Rect rect;               // the part shown, texture pixels, bottom-left origin
  vec4 border{0};          // left, bottom, right, top, in texture pixels

  // A sprite over the whole texture, or over `part` of it when given.
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, vec2 textureSize,
                                        Rect part = {}, vec4 border = vec4(0));
  // Texture coordinates of the shown part: (u0, v0) at its bottom-left, (u1, v1) at its top-right.
  vec4 uvRect() const;
};

}  // namespace orca
