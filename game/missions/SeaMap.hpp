// The sea map ("select_map"): each mission marker replays its level once it is unlocked; a
// locked marker shows its lock and refuses the tap.
#pragma once
#include <vector>

#include "engine/core/engine.hpp"

namespace game {

class SeaMap : public orca::Component {
 public:
  std::vector<orca::Ref<orca::GameObject>> markers;  // each a button with a child "Lock"
  std::vector<int> levels;                           // the level each marker replays

  void start() override;

  void Replay(int level);

  static bool unlocked(int level);
};

void describe_SeaMap();

}  // namespace game
