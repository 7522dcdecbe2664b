// The desktop web-page opener: starts `xdg-open` with posix_spawnp (no shell; the address is
// the program's single argument) and reaps the child on a background thread.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/services/web_pages.hpp"

extern char** environ;

namespace orca {
namespace {

// Attributes for the child: a signal mask and dispositions of its own, its own process group
// (so a terminal's Ctrl-C for the game does not reach the browser), stdin from /dev/null.
struct SpawnSetup {
  posix_spawnattr_t attr;
  posix_spawn_file_actions_t files;
  SpawnSetup() {
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
  }
};

}  // namespace

bool XdgWebOpener::open(const std::string& address) {
  SpawnSetup setup;
  std::string program = program_;
  std::string arg = address;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), &setup.files, &setup.attr, argv, environ);
  if (rc != 0) {
    log("Web page not opened: cannot start " + program_ + ": " + std::strerror(rc));
    return false;
  }
  // Only this child is waited for; the thread writes nothing (the log is the main thread's).
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace orca
