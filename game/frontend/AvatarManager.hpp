// A tabbed panel: switching tabs slides the panel out to the left for a quarter second, swaps
// the page while it is out of view, and slides it back in.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/toggle.hpp"

namespace game {

class AvatarManager : public orca::Component {
 public:
  orca::Ref<orca::RectTransform> Container;
  std::vector<orca::Ref<orca::GameObject>> ItemsContainers;
  std::vector<orca::Ref<orca::Toggle>> toggles;

  void start() override;

  // Bound to each toggle's value change with the toggle's tab index.
  void TabChange(int t);
  // Waits while the panel is out, shows page t alone and slides the panel back.
  orca::Co TabChangeCo(int t);
};

void describe_AvatarManager();

}  // namespace game
