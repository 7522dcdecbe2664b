// Describes the typed text, fade, drag-and-drop and bar components to the type registry.
#pragma once

namespace game {
void register_ui();
}
