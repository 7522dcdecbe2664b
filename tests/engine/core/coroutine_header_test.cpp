// The coroutine header stands on its own: included first, before anything that would bring
// in the fixed-width integer types for it.
#include "engine/core/coroutine.hpp"

#include <gtest/gtest.h>

TEST(CoroutineHeader, CompilesAloneAndAnEmptyHandleIsNone) {
  orca::SequenceHandle h;
  EXPECT_FALSE(h);
  EXPECT_EQ(h, (orca::SequenceHandle{0, 0}));
}
