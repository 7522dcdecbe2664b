/*
 * Numbers the GL contexts, remembers the live one and queues a dying slot's object names for
 * deletion.
 */
#include "engine/render/gpu_slot.hpp"

#include "engine/render/gpu_release.hpp"

namespace orca {

namespace gpu {
namespace {
uint32_t g_current = 0;
uint32_t g_counter = 0;
}  // namespace
uint32_t currentContext() { return g_current; }
void setCurrentContext(uint32_t c) { g_current = c; }
// Counting starts at 1, which leaves 0 to mean no context.
uint32_t newContextId() { return ++g_counter; }
std::vector<Released>& releaseQueue() {
  static std::vector<Released> q;
  return q;
}
}  // namespace gpu

GpuSlot::~GpuSlot() {
  // Another context may have reused these numbers.
  if (context == 0 || context != gpu::currentContext()) return;
  if (!(ids[0] | ids[1] | ids[2] | ids[3])) return;
  gpu::releaseQueue().push_back({{ids[0], ids[1], ids[2], ids[3]}, context, kind});
}

}  // namespace orca
