/*
 * Feeds option pairs to the command-line parser and checks which numbers it accepts, and that a
 * refusal quotes the offending value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.hpp"

namespace {

std::optional<app::Options> parse(std::vector<std::string> args, std::string& error) {
  // Takes the place of the program name in argv[0].
  args.insert(args.begin(), "orca");
  std::vector<char*> argv;
  // Pointers are taken only after the insert, which may move the strings; they stay valid while
  // args lives, through the call.
  for (auto& a : args) argv.push_back(a.data());
  return app::parseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

}  // namespace

// The refused seed 4294967296 is 2^32, one past the largest 32-bit unsigned value.
TEST(Options, FramesAndSecondsTakeOnlySensibleNumbers) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  } cases[] = {
      {{"--frames", "600"}, true},   {{"--frames", "2.7"}, false}, {{"--frames", "nan"}, false},
      {{"--frames", "1e30"}, false}, {{"--frames", "-1"}, false},  {{"--seconds", "2.5"}, true},
      {{"--seconds", "nan"}, false}, {{"--seconds", "inf"}, false}, {{"--seconds", "-3"}, false},
      {{"--soak", "600"}, true},     {{"--soak", "0"}, false},     {{"--soak", "nan"}, false},
      {{"--soak-visit", "3"}, true}, {{"--soak-visit", "-1"}, false}, {{"--seed", "42"}, true},
      {{"--seed", "4294967296"}, false}, {{"--seed", "1.5"}, false}, {{"--seed", "-2"}, false},
  };
  for (const Case& c : cases) {
    std::string error;
    const bool ok = parse(c.args, error).has_value();
    EXPECT_EQ(ok, c.ok) << c.args[0] << " " << c.args[1] << ": " << error;
    if (!ok) {
      EXPECT_NE(error.find(c.args[1]), std::string::npos) << error;
    }
  }
}
