/*
 * Turns a DataNode tree into a flat run of bytes and back, and uses that to skip parsing text that
 * was parsed before. parseKeptData hashes the text together with the format number, looks the hash
 * up in the disk cache, and falls back to parseData when there is no entry or it does not decode.
 * The writing and reading halves share no description of the layout, so both must name the same
 * fields in the same order.
 */
#include "engine/scene/data_cache.hpp"

#include "engine/core/disk_cache.hpp"

namespace orca {

namespace {

// It is hashed into the cache key, so raising it makes entries of the older layout go unfound.
constexpr uint32_t kFormat = 1;  // raise when DataNode or this layout changes
constexpr int kMaxDepth = 500;   // as deep as the parser lets a document go

// A 32-bit length, then the raw bytes with no terminator.
void put(DiskCache::Writer& w, std::string_view s) {
  w.value(static_cast<uint32_t>(s.size()));
  w.out.insert(w.out.end(), s.begin(), s.end());
}

void put(DiskCache::Writer& w, const DataNode& n) {
  w.value(static_cast<uint8_t>(n.type)), w.value(static_cast<uint8_t>(n.quoted));
  w.value(static_cast<int32_t>(n.line)), w.value(static_cast<int32_t>(n.column));
  put(w, n.scalar);
  w.value(static_cast<uint32_t>(n.items.size()));
  for (const DataNode& i : n.items) put(w, i);
  w.value(static_cast<uint32_t>(n.entries.size()));
  for (const DataNode::Entry& e : n.entries) {
    put(w, e.key);
    w.value(static_cast<int32_t>(e.line)), w.value(static_cast<int32_t>(e.column));
    put(w, e.value);
  }
}

class Taker {
 public:
  explicit Taker(std::span<const uint8_t> in) : r_{in} {}
  bool done() const { return r_.done(); }

  // Mirrors put field for field. The type and quoted bytes are range-checked before the cast, and
  // `depth` stops the recursion on bytes that nest too far.
  bool node(DataNode& n, int depth) {
    const auto type = r_.value<uint8_t>();
    const auto quoted = r_.value<uint8_t>();
    if (!r_.ok || type > static_cast<uint8_t>(DataNode::Type::Map) || quoted > 1 || depth > kMaxDepth) return false;
    n.type = static_cast<DataNode::Type>(type);
    n.quoted = quoted != 0;
    n.line = r_.value<int32_t>(), n.column = r_.value<int32_t>();
    if (!text(n.scalar)) return false;
    const auto items = count();
    if (!r_.ok) return false;
    n.items.resize(items);
    for (DataNode& i : n.items)
      if (!node(i, depth + 1)) return false;
    const auto entries = count();
    if (!r_.ok) return false;
    n.entries.resize(entries);
    for (DataNode::Entry& e : n.entries) {
      if (!text(e.key)) return false;
      e.line = r_.value<int32_t>(), e.column = r_.value<int32_t>();
      if (!r_.ok || !node(e.value, depth + 1)) return false;
    }
    return true;
  }

 private:
  // A count no larger than what is left could hold (each element takes at least one byte).
  uint32_t count() {
    const auto n = r_.value<uint32_t>();
    // Without this bound, a damaged count could make the resize in node ask for gigabytes.
    if (n > r_.in.size() - r_.at) r_.ok = false;
    return r_.ok ? n : 0;
  }
  bool text(std::string& s) {
    const auto n = count();
    if (!r_.ok) return false;
    s.assign(reinterpret_cast<const char*>(r_.in.data() + r_.at), n);
    r_.at += n;
    return true;
  }
  DiskCache::Reader r_;
};

}  // namespace

std::vector<uint8_t> encodeData(const DataNode& node) {
  DiskCache::Writer w;
  put(w, node);
  return std::move(w.out);
}

std::optional<DataNode> decodeData(std::span<const uint8_t> bytes) {
  DataNode n;
  Taker t(bytes);
  // Bytes left over after the root mean that this is not a whole tree.
  if (!t.node(n, 1) || !t.done()) return std::nullopt;
  return n;
}

bool parseKeptData(std::string_view text, DataNode& out, std::string& error) {
  if (DiskCache::directory().empty()) return parseData(text, out, error);
  Fnv1a h;
  h.value(kFormat), h.text(text);
  if (auto bytes = DiskCache::read("parsed", h.h))
    if (auto kept = decodeData(*bytes)) {
      out = std::move(*kept);
      return true;
    }
  // Failed parses return before the write, so only complete trees are kept.
  if (!parseData(text, out, error)) return false;
  DiskCache::write("parsed", h.h, encodeData(out));
  return true;
}

}  // namespace orca
