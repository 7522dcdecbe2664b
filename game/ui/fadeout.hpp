// Fades its image out (1 to 0 over 0.4 s) each time it is enabled.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"

namespace game {

class fadeout : public orca::Component {
 public:
  orca::Ref<orca::Image> fadeimage;

  void onEnable() override;

  void FAdeimagein();
  void FadeoutImage();
};

void describe_fadeout();

}  // namespace game
