/*
 * Builds sprites from a texture and a pixel rectangle, and converts that rectangle to texture
 * fractions.
 */
#include "engine/ui/sprite.hpp"

#include "engine/render/texture.hpp"

namespace orca {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect part, vec4 border) {
  auto s = std::make_shared<Sprite>();
  if (texture) s->textureSize = {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  s->texture = std::move(texture);
  s->rect = rectEmpty(part) ? Rect{0, 0, s->textureSize.x, s->textureSize.y} : part;
  s->border = border;
  // Reads the name through s->texture because the parameter has been moved from.
  if (!s->name.empty() || !s->texture) return s;
  s->name = s->texture->name;
  return s;
}

Rect Sprite::uvRect() const {
  // Without a known texture size the division is impossible, so the whole 0..1 range is returned.
  if (textureSize.x <= 0 || textureSize.y <= 0) return {0, 0, 1, 1};
  return {rect.x / textureSize.x, rect.y / textureSize.y, rect.width / textureSize.x, rect.height / textureSize.y};
}

}  // namespace orca
