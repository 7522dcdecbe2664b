// Liveness of scene objects and components, for weak references.
// Every tracked thing holds a slot; removing it bumps the slot's generation,
// so a reference taken before reads as none afterwards.
#pragma once
#include <cstdint>

namespace orca {

class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&);  // a copy is a new thing with a slot of its own
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  uint32_t liveSlot() const { return slot_; }
  uint32_t liveGen() const { return gen_; }
  static bool alive(uint32_t slot, uint32_t gen);

 private:
  uint32_t slot_;
  uint32_t gen_;
};

}  // namespace orca
