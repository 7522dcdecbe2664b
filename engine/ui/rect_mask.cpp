#include "engine/ui/rect_mask.hpp"

#include "engine/reflect/describe.hpp"

namespace orca {

void describe_RectMask2D() { describe<RectMask2D>("RectMask2D"); }

}  // namespace orca
