/*
 * Marks the component as its object's mask part on construction; it describes no fields.
 */
#include "engine/ui/rect_mask.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/ui/ui_parts.hpp"

namespace orca {

RectMask2D::RectMask2D() { markUiPart(*this, UiRole::Mask); }

void describe_RectMask2D() { describe<RectMask2D>("RectMask2D"); }

}  // namespace orca
