#include <gtest/gtest.h>

#include "engine/core/log.hpp"

using namespace orca;

// Lines a script writes every frame show once on the terminal; memory keeps every one.
TEST(LogEcho, ARepeatedLineIsPrintedOnceWhileMemoryKeepsAll) {
  Log::clear();
  Log::setEcho(true);
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    log("True");
    log("False");
  }
  log("level complete");
  const std::string printed = ::testing::internal::GetCapturedStderr();
  Log::setEcho(false);
  EXPECT_EQ(printed, "True\nFalse\nlevel complete\n");
  EXPECT_EQ(Log::lines().size(), 7u);
}
