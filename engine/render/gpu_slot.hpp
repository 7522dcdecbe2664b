// Where an asset's GPU copy lives. Assets hold one of these; only the GL backend reads the
// numbers. A slot made in an earlier GL context (an older `context` number) counts as empty.
#pragma once
#include <cstdint>

namespace orca {

struct GpuSlot {
  uint32_t ids[4] = {0, 0, 0, 0};  // backend object names (buffers, textures, framebuffers)
  uint32_t context = 0;            // which backend context made them; 0 = none
  uint64_t version = ~0ull;        // the asset version they hold
  uint32_t extra = 0;              // backend bookkeeping (applied sampler state, counts)
  uint8_t kind = 0;                // what the ids name (set by the backend)

  GpuSlot() = default;
  GpuSlot(const GpuSlot&) {}  // copies of an asset start without a GPU copy
  GpuSlot& operator=(const GpuSlot&) { return *this; }
  ~GpuSlot();                 // hands live objects back to the backend for deletion
};

}  // namespace orca
