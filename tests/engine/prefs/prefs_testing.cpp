/*
 * Provides scratch directories, whole-file reads and writes, and a way to run a check in a forked
 * child whose result string returns through a pipe.
 */
#include "tests/engine/prefs/prefs_testing.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace orca::testing {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

ScratchDir::ScratchDir() {
  // mkdtemp replaces the X's in place, so it needs a writable buffer, and tmpl then holds the real
  // path.
  std::string tmpl = (fs::path(::testing::TempDir()) / "orca-prefs-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a scratch directory");
  path_ = tmpl;
  // Children that run as another user must be able to reach it.
  setMode(path_, 0777);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // Each directory is opened up before the iterator steps into it, since a test may have left it
  // closed. Error codes are used because a destructor must not throw.
  for (auto& e : fs::recursive_directory_iterator(path_, ec))
    if (e.is_directory(ec)) setMode(e.path(), 0777);
  fs::remove_all(path_, ec);
}

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void setMode(const fs::path& p, mode_t mode) { ::chmod(p.c_str(), mode); }

uid_t unprivilegedUid() { return ::geteuid() == 0 ? kNobody : ::geteuid(); }

std::string inChild(const std::function<std::string()>& check, bool unprivileged) {
  int out[2];
  if (::pipe(out) != 0) return "cannot make a pipe";
  pid_t pid = ::fork();
  if (pid < 0) return "cannot fork";
  // The child leaves through _exit, so destructors such as ScratchDir's do not run twice and
  // delete the parent's files.
  if (pid == 0) {
    ::close(out[0]);
    std::string result;
    // The group has to change first: after setuid the process has no right to do it.
    if (unprivileged && ::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      result = "cannot become an unprivileged user";
    if (result.empty()) result = check();
    if (::write(out[1], result.data(), result.size()) < 0) ::_exit(2);
    ::_exit(0);
  }
  ::close(out[1]);
  std::string result;
  char buf[4096];
  // Reads to the end before waiting; a child blocked on a full pipe would otherwise never exit.
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) result.append(buf, static_cast<size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return "the child died of signal " + std::to_string(WTERMSIG(status)) + "; " + result;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed; " + result;
  return result;
}

}  // namespace orca::testing
