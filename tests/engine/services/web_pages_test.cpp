#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/services/web_pages.hpp"

using namespace orca;
namespace fs = std::filesystem;

namespace {

struct WebPagesTest : ::testing::Test {
  RecordingWebOpener* recorder = nullptr;
  uint64_t mark = Log::mark();
  WebPagesTest() {
    auto r = std::make_unique<RecordingWebOpener>();
    recorder = r.get();
    WebPages::setOpener(std::move(r));
  }
  ~WebPagesTest() override { WebPages::setOpener(nullptr); }
};

}  // namespace

TEST_F(WebPagesTest, OnlyHttpAndHttpsAddressesWithAHostReachTheOpener) {
  const std::pair<const char*, bool> cases[] = {
      {"https://orca-game.example.org/store", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c#d", true},
      {"https://user@example.org:8443/x", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"JavaScript://example.org/%0Aalert(1)", false},
      {"data:text/html,<script>alert(1)</script>", false},
      {"mailto:someone@example.org", false},
      {"ftp://example.org/", false},
      {"example.org", false},
      {"//example.org", false},
      {"", false},
      {"http://", false},
      {"https:///path", false},
      {"http://:80/", false},
      {"http:// example.org", false},
      {"https://example.org/\nrm -rf ~", false},
      {"--help https://example.org", false},
  };
  for (auto [address, opens] : cases) {
    recorder->opened.clear();
    EXPECT_EQ(WebPages::open(address), opens) << address;
    EXPECT_EQ(recorder->opened.size(), opens ? 1u : 0u) << address;
  }
  EXPECT_TRUE(Log::contains("Web page not opened (only http and https addresses are opened): file:///etc/passwd", mark));
  EXPECT_TRUE(Log::contains("Web page not opened (only http and https addresses are opened): javascript:alert(1)", mark));
}

// A refused address is logged without the user name and password it may carry.
TEST_F(WebPagesTest, ARefusedAddressIsLoggedWithoutItsUserInformation) {
  struct Case {
    const char* address;
    const char* logged;
  } cases[] = {
      {"ftp://me:secret@files.example.org/a", "ftp://files.example.org/a"},
      {"https://me:secret@/path", "https:///path"},
      {"https://me:secret@example.org/a b", "https://example.org/a b"},
      {"ftp://a@b:secret@host?x=@y", "ftp://host?x=@y"},
  };
  for (auto& c : cases) {
    const uint64_t at = Log::mark();
    EXPECT_FALSE(WebPages::open(c.address));
    auto lines = Log::since(at);
    ASSERT_EQ(lines.size(), 1u) << c.address;
    EXPECT_EQ(lines[0].find("secret"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(std::string("): ") + c.logged), std::string::npos) << lines[0];
  }
}

namespace {

// A stand-in browser that writes down the arguments it was given, one a line.
struct FakeBrowser {
  fs::path dir = fs::temp_directory_path() / ("orca-web-" + std::to_string(getpid()));
  fs::path program = dir / "browser";
  fs::path args = dir / "args";
  FakeBrowser() {
    fs::create_directories(dir);
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << args.string() << ".tmp'\nmv '"
                           << args.string() << ".tmp' '" << args.string() << "'\n";
    fs::permissions(program, fs::perms::owner_all);
  }
  ~FakeBrowser() { fs::remove_all(dir); }
  std::vector<std::string> waitForArgs() {
    for (int i = 0; i < 500 && !fs::exists(args); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(args);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
};

}  // namespace

TEST(XdgWebOpenerTest, HandsTheAddressOverAsOneArgumentWithoutAShell) {
  FakeBrowser browser;
  const fs::path marker = browser.dir / "marker";
  // Every shell trick here would create the marker if a shell ever read the address.
  const std::string address = "https://example.org/a;touch${IFS}" + marker.string() + "?q=$(touch${IFS}" +
                              marker.string() + ")&r=`touch${IFS}" + marker.string() + "`|x>y'\"";
  ASSERT_EQ(WebPages::refusal(address), "");
  XdgWebOpener opener(browser.program.string());
  ASSERT_TRUE(opener.open(address));
  EXPECT_EQ(browser.waitForArgs(), (std::vector<std::string>{"1", address}));
  EXPECT_FALSE(fs::exists(marker));
}

TEST(XdgWebOpenerTest, AMissingProgramIsLoggedNotThrown) {
  const uint64_t mark = Log::mark();
  XdgWebOpener opener("/nonexistent/xdg-open");
  EXPECT_FALSE(opener.open("https://example.org"));
  EXPECT_TRUE(Log::contains("Web page not opened: cannot start /nonexistent/xdg-open", mark));
}
