// A parsed content document: scalars, lists and maps, each with its place in the file.
// Scene, template, asset and scenario files are read into this tree; nothing above the
// loader sees the YAML library.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orca {

struct DataNode {
  enum class Type : uint8_t { Null, Scalar, List, Map };
  struct Entry;

  Type type = Type::Null;
  bool quoted = false;  // a scalar written in quotes: always a string
  std::string scalar;
  std::vector<DataNode> items;  // List
  std::vector<Entry> entries;   // Map, in file order
  int line = 0;                 // 1-based; 0 when made in code
  int column = 0;

  bool isNull() const { return type == Type::Null; }
  bool isScalar() const { return type == Type::Scalar; }
  bool isList() const { return type == Type::List; }
  bool isMap() const { return type == Type::Map; }
  // The value under `key` in a map; null when absent or not a map.
  const DataNode* get(std::string_view key) const;
  const Entry* entry(std::string_view key) const;

  // Scalar readings; nothing when the node is not a scalar of that form.
  std::optional<bool> asBool() const;
  std::optional<long long> asInt() const;
  std::optional<double> asNumber() const;
  // "null", "a list", "a map", or the scalar quoted: for error messages.
  std::string describe() const;

  static DataNode makeScalar(std::string s, bool quoted = false);
};

struct DataNode::Entry {
  std::string key;
  int line = 0;
  int column = 0;
  DataNode value;
};

// Parses YAML text into `out`. On a syntax error returns false and sets `error` to
// "line:col: message" (1-based). Deeply nested or huge documents are refused the same way.
bool parseData(std::string_view text, DataNode& out, std::string& error);

// Writes a tree back as YAML (block style, flow style for short scalar lists).
std::string emitData(const DataNode& node);

}  // namespace orca
