#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/prefs.hpp"
#include "tests/engine/prefs/prefs_testing.hpp"

using namespace orca;

// A child writes and reports each write that has returned; it is killed mid-stream. Every
// reported write must be in the store when it is opened again.
TEST(PrefsDurability, EveryWriteThatReturnedSurvivesAKill) {
  orca::testing::ScratchDir dir;
  Prefs::close();
  int acks[2];
  ASSERT_EQ(::pipe(acks), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(acks[0]);
    if (!Prefs::open(dir.path())) ::_exit(3);
    for (int i = 0; i < 1000000; ++i) {
      Prefs::setInt("n" + std::to_string(i), i);
      Prefs::setFloat("f" + std::to_string(i % 64), static_cast<float>(i) * 0.5f);
      Prefs::setString("s", std::to_string(i));
      Prefs::setInt("last", i);
      if (::write(acks[1], &i, sizeof i) != sizeof i) ::_exit(4);
    }
    ::_exit(5);
  }
  ::close(acks[1]);
  constexpr int kKillAfter = 400;
  int last = -1, got = 0, n = 0;
  while (::read(acks[0], &n, sizeof n) == sizeof n) {
    last = n;
    if (++got == kKillAfter) ::kill(pid, SIGKILL);
  }
  ::close(acks[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own: " << status;
  ASSERT_GE(last, kKillAfter - 1);

  ASSERT_TRUE(Prefs::open(dir.path())) << Prefs::problem();
  int missing = 0;
  for (int i = 0; i <= last; ++i)
    if (Prefs::getInt("n" + std::to_string(i), -1) != i) ++missing;
  EXPECT_EQ(missing, 0) << "of " << last + 1 << " acknowledged writes";
  // The child may have been killed anywhere in the round after the last one it reported, so
  // each key holds the reported round's value or the next one's, and "last" is written last.
  int at = Prefs::getInt("last");
  EXPECT_TRUE(at == last || at == last + 1) << at << " vs " << last;
  const std::string s = Prefs::getString("s");
  EXPECT_TRUE(s == std::to_string(at) || s == std::to_string(at + 1)) << s << " vs " << at;
  const float f = Prefs::getFloat("f" + std::to_string(at % 64));
  const float g = Prefs::getFloat("f" + std::to_string((at + 1) % 64));
  EXPECT_EQ(f, static_cast<float>(at) * 0.5f);
  EXPECT_TRUE(g == static_cast<float>(at + 1) * 0.5f || g == static_cast<float>(at + 1 - 64) * 0.5f) << g;
  Prefs::close();
}
