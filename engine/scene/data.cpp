// DataNode's readings, and writing trees back as YAML (data_reader.cpp reads them).
#include "engine/scene/data.hpp"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orca {

// Linear search in file order, so the first entry with the key wins. The pointer leads into
// `entries` and is good only until that vector changes.
const DataNode::Entry* DataNode::entry(std::string_view key) const {
  if (type != Type::Map) return nullptr;
  for (const Entry& e : entries)
    if (e.key == key) return &e;
  return nullptr;
}

const DataNode* DataNode::get(std::string_view key) const {
  const Entry* e = entry(key);
  return e ? &e->value : nullptr;
}

// Only these six spellings count, so a plain `yes` gives nothing, and a quoted "true" stays text.
std::optional<bool> DataNode::asBool() const {
  if (type != Type::Scalar || quoted) return std::nullopt;
  if (scalar == "true" || scalar == "True" || scalar == "TRUE") return true;
  if (scalar == "false" || scalar == "False" || scalar == "FALSE") return false;
  return std::nullopt;
}

// Takes an optional sign followed by decimal digits and nothing else: "+5" gives 5, while "1.0",
// "0x10" and a lone "-" give nothing.
std::optional<long long> DataNode::asInt() const {
  if (type != Type::Scalar || quoted || scalar.empty()) return std::nullopt;
  size_t i = scalar[0] == '-' || scalar[0] == '+' ? 1 : 0;
  if (i == scalar.size()) return std::nullopt;
  for (size_t j = i; j < scalar.size(); ++j)
    if (scalar[j] < '0' || scalar[j] > '9') return std::nullopt;
  // strtoll sets errno on overflow but never clears it, so a stale ERANGE from an earlier call
  // would make a good number look too large.
  errno = 0;
  long long v = std::strtoll(scalar.c_str(), nullptr, 10);
  if (errno == ERANGE) return std::nullopt;
  return v;
}

std::optional<double> DataNode::asNumber() const {
  if (type != Type::Scalar || quoted || scalar.empty()) return std::nullopt;
  const char* s = scalar.c_str();
  char* end = nullptr;
  double v = std::strtod(s, &end);
  // The end must fall on the scalar's last byte, which turns away "12px". A value such as 1e999
  // overflows to infinity and is turned away too.
  if (end != s + scalar.size() || !std::isfinite(v)) return std::nullopt;
  // strtod also reads hexadecimal and "inf"/"nan"; scene data writes plain decimals only.
  for (char c : scalar)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
      return std::nullopt;
  return v;
}

std::string DataNode::describe() const {
  switch (type) {
    case Type::Null: return "nothing";
    case Type::List: return "a list";
    case Type::Map: return "a map";
    case Type::Scalar: break;
  }
  // Error messages stay short: only the first 40 bytes of a longer scalar are shown, followed by
  // dots.
  std::string s = scalar.size() > 40 ? scalar.substr(0, 40) + "..." : scalar;
  return "'" + s + "'";
}

DataNode DataNode::makeScalar(std::string s, bool q) {
  DataNode n;
  n.type = Type::Scalar;
  n.scalar = std::move(s);
  n.quoted = q;
  return n;
}

// ---- writing --------------------------------------------------------------------------

namespace {

// Tells whether a string can stand without quotes and still read back as the same text, in block
// or flow style. "Main Camera" can; "12", "true", "a: b" and "-x" cannot. Characters with a
// meaning in YAML, such as ':' '#' ',' and brackets, are left out of the allowed set.
bool plainSafe(const std::string& s) {
  if (s.empty() || s.size() > 200) return false;
  static const char* reserved[] = {"true", "false", "True", "False", "TRUE", "FALSE", "null", "Null",
                                   "NULL", "~", "yes", "no", "on", "off", "Yes", "No", "On", "Off"};
  for (const char* r : reserved)
    if (s == r) return false;
  if (DataNode::makeScalar(s).asNumber()) return false;
  char first = s[0];
  if (!(std::isalpha(static_cast<unsigned char>(first)) || first == '_' || first == '/')) return false;
  if (s.back() == ' ') return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '_' || c == '-' || c == '.' ||
          c == '/' || c == '(' || c == ')'))
      return false;
  return true;
}

std::string quote(const std::string& s) {
  std::string out = "\"";
  // The loop variable is unsigned so that UTF-8 bytes from 0x80 up pass through unchanged instead
  // of comparing as negative, below 0x20. A control byte such as 0x1b comes out as \x1b.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string scalarText(const DataNode& n) {
  if (n.type == DataNode::Type::Null) return "~";
  // An unquoted scalar is a number, boolean or other literal and goes out as it stands. Quoting it
  // here would turn it into a string on the next read.
  if (!n.quoted) return n.scalar.empty() ? "~" : n.scalar;
  return plainSafe(n.scalar) ? n.scalar : quote(n.scalar);
}

std::string keyText(const std::string& k) { return plainSafe(k) ? k : quote(k); }

// A list goes on one line when it has at most 16 items and none is a list or map; scalarText has
// no form for those two.
bool inlineList(const DataNode& n) {
  if (n.items.size() > 16) return false;
  for (auto& i : n.items)
    if (i.type == DataNode::Type::List || i.type == DataNode::Type::Map) return false;
  return true;
}

void emit(const DataNode& n, int indent, std::string& out);

// Writes a value that follows "key:" or "- " on the same line when it is simple.
void emitAfter(const DataNode& v, int indent, std::string& out, bool afterDash) {
  if (v.type == DataNode::Type::List && (v.items.empty() || inlineList(v))) {
    out += " [";
    for (size_t i = 0; i < v.items.size(); ++i) out += (i ? ", " : "") + scalarText(v.items[i]);
    out += "]\n";
  } else if (v.type == DataNode::Type::Map && v.entries.empty()) {
    out += " {}\n";
  } else if (v.type == DataNode::Type::List || v.type == DataNode::Type::Map) {
    if (afterDash && v.type == DataNode::Type::Map) {
      // "- key: value" with the remaining keys indented under it.
      out += " ";
      // emit pads each line with `indent` spaces, but the dash and space already fill the last two
      // of those columns on the first line. So the map is written apart and its first padding cut:
      // at indent 2, "  name: a\n  tag: b\n" becomes "name: a\n  tag: b\n" after "- ". The map has
      // entries here, so the text is longer than the cut.
      std::string inner;
      emit(v, indent, inner);
      out += inner.substr(static_cast<size_t>(indent));
    } else {
      out += "\n";
      emit(v, indent, out);
    }
  } else {
    out += " " + scalarText(v) + "\n";
  }
}

// Writes a node as whole lines starting at column `indent`. It and emitAfter call each other, with
// two more spaces for each level down; the empty cases here matter for a root node, since
// emitAfter handles nested ones itself.
void emit(const DataNode& n, int indent, std::string& out) {
  std::string pad(static_cast<size_t>(indent), ' ');
  if (n.type == DataNode::Type::Map) {
    if (n.entries.empty()) out += pad + "{}\n";
    for (auto& e : n.entries) {
      out += pad + keyText(e.key) + ":";
      emitAfter(e.value, indent + 2, out, false);
    }
  } else if (n.type == DataNode::Type::List) {
    if (n.items.empty()) out += pad + "[]\n";
    for (auto& i : n.items) {
      out += pad + "-";
      emitAfter(i, indent + 2, out, true);
    }
  } else {
    out += pad + scalarText(n) + "\n";
  }
}

}  // namespace

std::string emitData(const DataNode& node) {
  std::string out;
  emit(node, 0, out);
  return out;
}

}  // namespace orca
