// The loading screen's flashing pictures: every frame a random picture is switched on, and
// each switch-on ends a second later by switching off the picture chosen in that later frame.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"

namespace game {

class LoadingImageAnimation : public orca::Component {
 public:
  std::vector<orca::Ref<orca::Image>> loadingimage;
  int random = 0;

  void update() override;

  // Switches the picture at `random` on, waits a second, then fades and switches off the
  // picture at `random` as it is by then.
  orca::Co imagespwan();

 private:
  // The picture at `i`; an index past the list is a missing reference.
  orca::Image& picture(int i) const;
};

void describe_LoadingImageAnimation();

}  // namespace game
