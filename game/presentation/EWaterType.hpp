// Which drop pattern the water-drop pass lays over the picture.
#pragma once

namespace game {

enum class EWaterType {
  EWT_Corner = 0,    // drops gathered in the corners
  EWT_Splatter = 1,  // drops splattered over the screen
};

void describe_EWaterType();

}  // namespace game
