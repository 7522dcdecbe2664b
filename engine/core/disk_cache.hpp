// Files the game makes once and keeps between runs (navigation meshes, drawn icons,
// synthesised sounds, font atlases), in the user's cache folder under a key computed from
// what they were made of. Every file carries its key, length and checksum and is checked
// on read: a damaged or foreign file reads as missing (and is removed), so the caller
// simply makes it again. Each build of the game keeps its own files (a rebuilt generator may
// draw differently); other builds' folders unused for a month are removed, and of the
// rest only the three last used are kept. With no folder set nothing is read or written.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orca {

// FNV-1a, the hash the engine keys its caches with.
struct Fnv1a {
  uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void value(const T& v) {
    bytes(&v, sizeof v);
  }
  void text(std::string_view s) {
    value(s.size());
    bytes(s.data(), s.size());
  }
};

namespace DiskCache {

// The folder files go in; empty turns the cache off (the default, so tests keep nothing).
void setDirectory(const std::filesystem::path& dir);
const std::filesystem::path& directory();
// $ORCA_CACHE_DIR, else $XDG_CACHE_HOME/orca, else ~/.cache/orca (empty without a home).
std::filesystem::path userDirectory();

// The bytes kept under `kind`/`key`; none when missing, damaged or made for another key.
std::optional<std::vector<uint8_t>> read(std::string_view kind, uint64_t key);
// Keeps `bytes` (through a temporary file, so a reader never sees half a file). False when
// the folder cannot be written; the game goes on without the cache.
bool write(std::string_view kind, uint64_t key, std::span<const uint8_t> bytes);

// Little helpers for laying values out in a cached file.
struct Writer {
  std::vector<uint8_t> out;
  template <class T>
  void value(const T& v) {
    auto* p = reinterpret_cast<const uint8_t*>(&v);
    out.insert(out.end(), p, p + sizeof v);
  }
  template <class T>
  void array(std::span<const T> v) {
    value(static_cast<uint64_t>(v.size()));
    auto* p = reinterpret_cast<const uint8_t*>(v.data());
    out.insert(out.end(), p, p + v.size_bytes());
  }
};

struct Reader {
  std::span<const uint8_t> in;
  size_t at = 0;
  bool ok = true;
  template <class T>
  T value() {
    T v{};
    if (!take(&v, sizeof v)) ok = false;
    return v;
  }
  template <class T>
  std::vector<T> array(size_t maxCount) {
    auto n = value<uint64_t>();
    std::vector<T> v;
    if (!ok || n > maxCount || n * sizeof(T) > in.size() - at) {
      ok = false;
      return v;
    }
    v.resize(n);
    take(v.data(), n * sizeof(T));
    return v;
  }
  bool done() const { return ok && at == in.size(); }

 private:
  bool take(void* p, size_t n);
};

}  // namespace DiskCache

}  // namespace orca
