// Where a line wave starts: at its object, or centred on it.
#pragma once

namespace game {

enum class Origins {
  Start = 0,
  Middle = 1,
};

void describe_Origins();

}  // namespace game
