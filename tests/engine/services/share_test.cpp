#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/services/share.hpp"

using namespace orca;

TEST(ShareTest, RunsTheSendIntentStepsInOrder) {
  RecordingBridge bridge;
  ASSERT_TRUE(Share::sendText(bridge, "Hi there", "https://example.org/store"));
  const std::vector<std::string> expected = {
      "new android.content.Intent",
      "static android.content.Intent.ACTION_SEND",
      "static android.content.Intent.EXTRA_SUBJECT",
      "static android.content.Intent.EXTRA_TEXT",
      "activity",
      "call #2 setAction android.intent.action.SEND",
      "call #2 setType text/plain",
      "call #2 putExtra android.intent.extra.SUBJECT Hi there",
      "call #2 putExtra android.intent.extra.TEXT https://example.org/store",
      "call #1 startActivity #2",
      "release #2",
  };
  EXPECT_EQ(bridge.calls, expected);
}

TEST(ShareTest, TwiceGivesTwoRequestsAndKeepsNothingBetween) {
  RecordingBridge bridge;
  EXPECT_TRUE(Share::sendText(bridge, "s", "t"));
  EXPECT_TRUE(Share::sendText(bridge, "s", "t"));
  EXPECT_EQ(std::count_if(bridge.calls.begin(), bridge.calls.end(),
                          [](auto& c) { return c.find("startActivity") != std::string::npos; }),
            2);
}

TEST(ShareTest, OnTheDesktopTheTextGoesToTheClipboardAndTheLog) {
  std::vector<std::string> clipboard;
  DesktopBridge bridge([&](const std::string& s) {
    clipboard.push_back(s);
    return true;
  });
  const uint64_t mark = Log::mark();
  ASSERT_TRUE(Share::sendText(bridge, "Hi Guys", "https://example.org/store"));
  EXPECT_EQ(clipboard, (std::vector<std::string>{"Hi Guys https://example.org/store"}));
  EXPECT_TRUE(Log::contains("Shared: Hi Guys https://example.org/store", mark));
}

TEST(ShareTest, AFailedStepStopsTheShareWithALogLine) {
  struct NoIntents : DesktopBridge {
    Object newObject(const std::string&) override { return 0; }
  };
  struct Cases {
    const char* name;
    std::function<bool()> share;
    const char* line;
  } cases[] = {
      {"no intent class", [] { NoIntents b; return Share::sendText(b, "s", "t"); }, "Share failed: no android.content.Intent"},
      {"calls fail", [] { RecordingBridge b; b.failCalls = true; return Share::sendText(b, "s", "t"); },
       "Share failed: setAction"},
  };
  for (auto& c : cases) {
    const uint64_t mark = Log::mark();
    EXPECT_FALSE(c.share()) << c.name;
    EXPECT_TRUE(Log::contains(c.line, mark)) << c.name;
  }
}
