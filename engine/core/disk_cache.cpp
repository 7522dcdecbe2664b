#include "engine/core/disk_cache.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>
#include <utility>

namespace orca::DiskCache {

namespace {

constexpr char kMagic[8] = {'O', 'R', 'C', 'A', 'C', 'A', 'C', '1'};

struct Header {
  char magic[8];
  uint64_t key;
  uint64_t size;
  uint64_t checksum;
};

std::mutex& lock() {
  static std::mutex m;
  return m;
}

std::filesystem::path& dirRef() {
  static std::filesystem::path d;
  return d;
}

std::string buildId();

std::filesystem::path fileOf(std::string_view kind, uint64_t key) {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(key));
  return directory() / buildId() / std::string(kind) / name;
}

// Eight bytes a step (a byte at a time was a tenth of a warm start-up).
uint64_t checksum(std::span<const uint8_t> b) {
  uint64_t h = 0x9e3779b97f4a7c15ull ^ b.size();
  size_t i = 0;
  for (; i + 8 <= b.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, b.data() + i, 8);
    h = (h ^ w) * 0xff51afd7ed558ccdull;
    h ^= h >> 29;
  }
  for (; i < b.size(); ++i) h = (h ^ b[i]) * 0x100000001b3ull;
  return h;
}

// What the running program was built as (its size and time): files made by another build
// of the game are not read, since its generators may draw differently.
std::string buildId() {
  static const std::string id = [] {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    Fnv1a h;
    if (!ec) {
      h.value(static_cast<uint64_t>(std::filesystem::file_size(exe, ec)));
      h.value(std::filesystem::last_write_time(exe, ec).time_since_epoch().count());
    }
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h.h));
    return std::string(text);
  }();
  return id;
}

// Folders of other builds go when unused for a month (a newer build of the game replaced
// them) or when more than kOtherBuildsKept of them are left, the least recently used first:
// every rebuild of a developer's binary is a build of its own, and their folders add up fast.
constexpr size_t kOtherBuildsKept = 3;

void pruneOldBuilds(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (dir.empty() || !fs::is_directory(dir, ec)) return;
  const auto now = fs::file_time_type::clock::now(), old = now - std::chrono::hours(24 * 30);
  if (fs::is_directory(dir / buildId(), ec)) fs::last_write_time(dir / buildId(), now, ec);  // in use
  std::vector<std::pair<fs::file_time_type, fs::path>> others;
  for (auto& e : fs::directory_iterator(dir, ec)) {
    if (e.path().filename() == buildId() || !e.is_directory(ec)) continue;
    const auto used = fs::last_write_time(e.path(), ec);
    if (!ec) others.emplace_back(used, e.path());
  }
  std::sort(others.begin(), others.end(), [](auto& a, auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < others.size(); ++i)
    if (i >= kOtherBuildsKept || others[i].first < old) fs::remove_all(others[i].second, ec);
}

}  // namespace

void setDirectory(const std::filesystem::path& dir) {
  std::lock_guard g(lock());
  dirRef() = dir;
  pruneOldBuilds(dir);
}

const std::filesystem::path& directory() { return dirRef(); }

std::filesystem::path userDirectory() {
  if (const char* d = std::getenv("ORCA_CACHE_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return std::filesystem::path(x) / "orca";
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".cache" / "orca";
  return {};
}

std::optional<std::vector<uint8_t>> read(std::string_view kind, uint64_t key) {
  if (directory().empty()) return std::nullopt;
  const auto path = fileOf(kind, key);
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  Header h{};
  std::vector<uint8_t> bytes;
  bool good = static_cast<bool>(f.read(reinterpret_cast<char*>(&h), sizeof h)) &&
              std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.key == key && h.size < (1ull << 31);
  if (good) {
    bytes.resize(h.size);
    good = static_cast<bool>(f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(h.size))) &&
           f.peek() == std::char_traits<char>::eof() && checksum(bytes) == h.checksum;
  }
  if (good) return bytes;
  f.close();
  std::error_code ec;
  std::filesystem::remove(path, ec);  // damaged: made again next time
  return std::nullopt;
}

bool write(std::string_view kind, uint64_t key, std::span<const uint8_t> bytes) {
  if (directory().empty()) return false;
  static std::atomic<unsigned> serial{0};
  const auto path = fileOf(kind, key);
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  auto temp = path;
  temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.key = key;
    h.size = bytes.size();
    h.checksum = checksum(bytes);
    f.write(reinterpret_cast<const char*>(&h), sizeof h);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f.flush()) {
      f.close();
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (!ec) return true;
  std::filesystem::remove(temp, ec);
  return false;
}

bool Reader::take(void* p, size_t n) {
  if (!ok || n > in.size() - at) return ok = false;
  std::memcpy(p, in.data() + at, n);
  at += n;
  return true;
}

}  // namespace orca::DiskCache
