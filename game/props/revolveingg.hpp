// A spinning UI element (a loading ring, a badge): turns its rectangle about z at 200 degrees
// a second.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

class revolveingg : public orca::Component {
 public:
  void start() override;
  void update() override;

 private:
  orca::Ref<orca::RectTransform> rectComponent;
  float rotateSpeed = 200.0f;
  int spinSpeed = 30;
};

void describe_revolveingg();

}  // namespace game
