// Internal: GPU objects whose assets are gone wait here until the GL backend deletes them
// with its context current. Objects of an older context are dropped unseen.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/gpu_slot.hpp"

namespace orca::gpu {

enum SlotKind : uint8_t { kNone = 0, kMesh = 1, kTexture = 2, kRenderTexture = 3, kDynamic = 4 };

struct Released {
  uint32_t ids[4];
  uint32_t context;
  uint8_t kind;
};

// The live backend context (0 when none).
uint32_t currentContext();
void setCurrentContext(uint32_t c);
uint32_t newContextId();
std::vector<Released>& releaseQueue();

}  // namespace orca::gpu
