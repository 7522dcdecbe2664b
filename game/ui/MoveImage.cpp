/*
 * Moves and resizes a UI rectangle a little each frame, scaling each step by the frame time so
 * that the pace does not depend on the frame rate. The two flags work independently and are only
 * read here, so they stay set after the target is reached.
 */
#include "game/ui/MoveImage.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {
void MoveImage::update() {
  orca::RectTransform& rect = orca::must(gameObject().getComponent<orca::RectTransform>());
  const float dt = orca::engine().time.deltaTime;
  if (onMoving) {
    // The z of the destination takes its share of each step, as the glide is in 3D.
    const orca::vec3 at = orca::math::moveTowards(orca::vec3(rect.anchoredPosition, 0.0f), destinationPosition, speed * dt);
    // Drops z, so the next frame starts from z 0 again. With x 4 away and a destination z of 3 the
    // distance is 5, and a step of 1 moves x by 0.8.
    rect.anchoredPosition = orca::vec2(at);
  }
  if (onScaling)
    rect.sizeDelta = orca::vec2(
        orca::math::moveTowards(orca::vec3(rect.sizeDelta, 0.0f), orca::vec3(size, 0.0f), scalingSpeed * dt));
}

void describe_MoveImage() {
  orca::describe<MoveImage>("MoveImage")
      .field<&MoveImage::onMoving>("onMoving")
      .field<&MoveImage::onScaling>("onScaling")
      .field<&MoveImage::destinationPosition>("destinationPosition")
      .field<&MoveImage::size>("size")
      .field<&MoveImage::speed>("speed")
      .field<&MoveImage::scalingSpeed>("scalingSpeed");
}

}  // namespace game
