// Parsed content documents kept in the cache folder: the same text read again (the next
// launch, say) comes back from its kept tree, line and column numbers included, instead of
// being parsed afresh. Syntax errors are never kept, so they are reported as parseData does.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/data.hpp"

namespace orca {

// parseData, through the cache folder when one is set.
bool parseKeptData(std::string_view text, DataNode& out, std::string& error);

// The kept form of a tree, and back (none when the bytes are not a whole tree).
std::vector<uint8_t> encodeData(const DataNode& node);
std::optional<DataNode> decodeData(std::span<const uint8_t> bytes);

}  // namespace orca
