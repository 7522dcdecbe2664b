// Describes the checkpoint missions, races and guidance components to the type registry.
#pragma once

namespace game {
void register_missions();
}
