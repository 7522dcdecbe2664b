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

// A notice shows once on the terminal whether or not the log is echoing (headless runs).
TEST(LogEcho, ANoticeIsPrintedOnceEitherWay) {
  for (bool echo : {true, false}) {
    Log::setEcho(echo);
    ::testing::internal::CaptureStderr();
    Log::notice("progress will not be saved");
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "progress will not be saved\n") << "echo " << echo;
    EXPECT_TRUE(Log::contains("progress will not be saved"));
    Log::clear();
  }
  Log::setEcho(false);
}
