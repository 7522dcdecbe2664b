/*
 * Hands out slot and generation pairs that let weak references detect destroyed objects. The
 * tables are shared by the whole process and have no locking.
 */
#include "engine/core/liveness.hpp"

#include <vector>

namespace orca {
namespace {
struct Slots {
  std::vector<uint32_t> gens{0};  // slot 0 is never handed out: it means "none"
  std::vector<uint32_t> free;
};
Slots& slots() {
  static Slots s;
  return s;
}
uint32_t acquire(uint32_t& gen) {
  auto& s = slots();
  uint32_t i;
  if (!s.free.empty()) {
    i = s.free.back();
    s.free.pop_back();
  } else {
    i = static_cast<uint32_t>(s.gens.size());
    s.gens.push_back(1);
  }
  gen = s.gens[i];
  return i;
}
}  // namespace

Tracked::Tracked() { slot_ = acquire(gen_); }
Tracked::Tracked(const Tracked&) : Tracked() {}
Tracked::~Tracked() {
  auto& s = slots();
  // The bump precedes reuse: a reference to slot 3, generation 1 fails once the slot reaches
  // generation 2.
  ++s.gens[slot_];
  s.free.push_back(slot_);
}

bool Tracked::alive(uint32_t slot, uint32_t gen) {
  auto& s = slots();
  return slot != 0 && slot < s.gens.size() && s.gens[slot] == gen;
}

}  // namespace orca
