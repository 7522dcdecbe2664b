#include "engine/ui/rect_mask.hpp"

#include "engine/reflect/describe.hpp"
#include "engine/ui/ui_parts.hpp"

namespace orca {

RectMask2D::RectMask2D() { enterUiPart(this, UiRole::Mask, this); }
RectMask2D::~RectMask2D() { leaveUiPart(this); }

void describe_RectMask2D() { describe<RectMask2D>("RectMask2D"); }

}  // namespace orca
