/*
 * Fetches one secret, from the environment first and from a file otherwise, and keeps it in a heap
 * buffer that is zeroed before it is freed. The file path runs open, check, read, copy, wipe, with
 * every check made on the open descriptor. Failures come back as text in `error`. An empty result
 * with an empty `error` means only that no secret was there.
 */
#include "engine/prefs/secret.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orca {
namespace {

// A read that fills the whole buffer counts as too long, so 4095 bytes, line break included, is
// the most a file may hold.
constexpr size_t kMaxSecret = 4096;

std::string octal(mode_t mode) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04o", static_cast<unsigned>(mode & 07777));
  return buf;
}

// Checks that `fd` is a regular file of this user that no one else may read.
bool privateFile(int fd, const std::string& name, std::string& error) {
  // Inspecting the descriptor rather than the path means the file checked is the file read, even
  // if the path is replaced in between.
  struct stat st {};
  if (::fstat(fd, &st) != 0) error = "cannot inspect the secret file " + name + ": " + std::strerror(errno);
  else if (!S_ISREG(st.st_mode)) error = "the secret file " + name + " is not a regular file";
  else if (st.st_uid != ::geteuid()) error = "the secret file " + name + " belongs to another user";
  else if (st.st_mode & 077)
    error = "the secret file " + name + " can be read by others (mode " + octal(st.st_mode) +
            "); make it private with: chmod 600 " + name;
  return error.empty();
}

std::optional<Secret> readFile(const std::filesystem::path& file, std::string& error) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file leaves `error` empty, so the caller decides whether that matters.
    if (errno != ENOENT) error = "cannot read the secret file " + file.string() + ": " + std::strerror(errno);
    return {};
  }
  char buf[kMaxSecret];
  ssize_t n = privateFile(fd, file.string(), error) ? ::read(fd, buf, sizeof buf) : 0;
  ::close(fd);
  if (!error.empty()) return {};
  if (n < 0) error = "cannot read the secret file " + file.string() + ": " + std::strerror(errno);
  else if (static_cast<size_t>(n) == sizeof buf) error = "the secret file " + file.string() + " is too long";
  size_t len = n > 0 ? static_cast<size_t>(n) : 0;
  while (len > 0 && (buf[len - 1] == '\n' || buf[len - 1] == '\r')) --len;
  if (error.empty() && len == 0) error = "the secret file " + file.string() + " is empty";
  std::optional<Secret> out;
  if (error.empty()) out.emplace(std::string_view(buf, len));
  ::explicit_bzero(buf, sizeof buf);
  return out;
}

}  // namespace

Secret::Secret(std::string_view value) : value_(std::make_unique<std::string>()) {
  // A buffer past the short-string size, reserved once: the text lives in one place to wipe.
  value_->reserve(std::max<size_t>(value.size(), 32));
  value_->assign(value);
}

Secret& Secret::operator=(Secret&& other) noexcept {
  // Without this test a self-move would wipe the value it is meant to keep.
  if (this != &other) {
    wipe();
    value_ = std::move(other.value_);
  }
  return *this;
}

Secret::~Secret() { wipe(); }

void Secret::wipe() {
  // The pointer is null after a move, so only the last owner wipes.
  if (value_) ::explicit_bzero(value_->data(), value_->capacity());
  value_.reset();
}

std::optional<Secret> readSecret(const char* envVar, const std::filesystem::path& file, std::string& error) {
  error.clear();
  if (const char* v = std::getenv(envVar); v && *v) {
    // `v` points into the environment, so the copy has to be made before the variable is removed.
    Secret s{std::string_view(v)};
    ::unsetenv(envVar);
    return s;
  }
  if (file.empty()) return {};
  return readFile(file, error);
}

}  // namespace orca
