// The objectives popup: marks the list's first entry with its sprite and keeps the objectives
// drop-down open until the popup is closed.
#pragma once
#include "engine/core/engine.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/sprite.hpp"

namespace game {

class ControlObjectives : public orca::Component {
 public:
  orca::Ref<orca::Dropdown> ObjectiveList;
  orca::Ref<orca::GameObject> objectivesList;
  orca::Ref<orca::GameObject> objectives;
  orca::AssetPtr<orca::Sprite> sp;

  void start() override;
  void update() override;

  void closeObjectivePopUp();
};

void describe_ControlObjectives();

}  // namespace game
