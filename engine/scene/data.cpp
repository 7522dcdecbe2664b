// Reading YAML (through yaml-cpp's event parser) into DataNode trees, and writing them back.
#include "engine/scene/data.hpp"

#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace orca {

namespace {
constexpr size_t kMaxNodes = 4'000'000;
constexpr size_t kMaxAliasNodes = 100'000;  // nodes copied by aliases, against exponential blow-up
constexpr size_t kMaxText = 64u << 20;
constexpr size_t kMaxDepth = 512;
}  // namespace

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

std::optional<bool> DataNode::asBool() const {
  if (type != Type::Scalar || quoted) return std::nullopt;
  if (scalar == "true" || scalar == "True" || scalar == "TRUE") return true;
  if (scalar == "false" || scalar == "False" || scalar == "FALSE") return false;
  return std::nullopt;
}

std::optional<long long> DataNode::asInt() const {
  if (type != Type::Scalar || quoted || scalar.empty()) return std::nullopt;
  size_t i = scalar[0] == '-' || scalar[0] == '+' ? 1 : 0;
  if (i == scalar.size()) return std::nullopt;
  for (size_t j = i; j < scalar.size(); ++j)
    if (scalar[j] < '0' || scalar[j] > '9') return std::nullopt;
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

// ---- reading --------------------------------------------------------------------------

namespace {

struct ParseError {
  int line, column;
  std::string message;
};

size_t countNodes(const DataNode& n) {
  size_t c = 1;
  for (auto& i : n.items) c += countNodes(i);
  for (auto& e : n.entries) c += countNodes(e.value);
  return c;
}

class Builder : public YAML::EventHandler {
 public:
  DataNode root;
  bool haveRoot = false;

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& m, YAML::anchor_t a) override { finish(start(DataNode::Type::Null, m), a); }
  void OnAlias(const YAML::Mark& m, YAML::anchor_t a) override {
    auto it = anchors_.find(a);
    if (it == anchors_.end()) throw ParseError{m.line + 1, m.column + 1, "alias of an anchor that is not complete"};
    aliased_ += it->second.second;
    if (aliased_ > kMaxAliasNodes) throw ParseError{m.line + 1, m.column + 1, "document too large"};
    DataNode copy = it->second.first;
    copy.line = m.line + 1;
    copy.column = m.column + 1;
    place(std::move(copy), m);
  }
  void OnScalar(const YAML::Mark& m, const std::string& tag, YAML::anchor_t a, const std::string& v) override {
    DataNode n = start(DataNode::Type::Scalar, m);
    n.scalar = v;
    n.quoted = tag != "?";
    finish(std::move(n), a);
  }
  void OnSequenceStart(const YAML::Mark& m, const std::string&, YAML::anchor_t a, YAML::EmitterStyle::value) override {
    open(DataNode::Type::List, m, a);
  }
  void OnSequenceEnd() override { close(); }
  void OnMapStart(const YAML::Mark& m, const std::string&, YAML::anchor_t a, YAML::EmitterStyle::value) override {
    open(DataNode::Type::Map, m, a);
  }
  void OnMapEnd() override { close(); }

 private:
  struct Frame {
    DataNode node;
    YAML::anchor_t anchor;
    bool haveKey = false;
    DataNode::Entry pending;
  };

  DataNode start(DataNode::Type t, const YAML::Mark& m) {
    if (++nodes_ > kMaxNodes) throw ParseError{m.line + 1, m.column + 1, "document too large"};
    DataNode n;
    n.type = t;
    n.line = m.line + 1;
    n.column = m.column + 1;
    return n;
  }
  void open(DataNode::Type t, const YAML::Mark& m, YAML::anchor_t a) {
    if (stack_.size() >= kMaxDepth) throw ParseError{m.line + 1, m.column + 1, "nesting too deep"};
    Frame f;
    f.node = start(t, m);
    f.anchor = a;
    stack_.push_back(std::move(f));
  }
  void close() {
    Frame f = std::move(stack_.back());
    stack_.pop_back();
    finish(std::move(f.node), f.anchor);
  }
  void finish(DataNode n, YAML::anchor_t a) {
    if (a) anchors_[a] = {n, countNodes(n)};
    YAML::Mark m;
    m.line = n.line - 1;
    m.column = n.column - 1;
    place(std::move(n), m);
  }
  void place(DataNode n, const YAML::Mark& m) {
    if (stack_.empty()) {
      if (haveRoot) throw ParseError{m.line + 1, m.column + 1, "more than one document"};
      root = std::move(n);
      haveRoot = true;
      return;
    }
    Frame& f = stack_.back();
    if (f.node.type == DataNode::Type::List) {
      f.node.items.push_back(std::move(n));
    } else if (!f.haveKey) {
      if (n.type != DataNode::Type::Scalar) throw ParseError{n.line, n.column, "a map key must be plain text"};
      for (auto& e : f.node.entries)
        if (e.key == n.scalar) throw ParseError{n.line, n.column, "key '" + n.scalar + "' appears twice"};
      f.pending = DataNode::Entry{n.scalar, n.line, n.column, {}};
      f.haveKey = true;
    } else {
      f.pending.value = std::move(n);
      f.node.entries.push_back(std::move(f.pending));
      f.haveKey = false;
    }
  }

  std::vector<Frame> stack_;
  std::map<YAML::anchor_t, std::pair<DataNode, size_t>> anchors_;
  size_t nodes_ = 0;
  size_t aliased_ = 0;
};

}  // namespace

bool parseData(std::string_view text, DataNode& out, std::string& error) {
  out = DataNode{};
  if (text.size() > kMaxText) {
    error = "1:1: file too large";
    return false;
  }
  std::istringstream in{std::string(text)};
  Builder b;
  try {
    YAML::Parser parser(in);
    while (parser.HandleNextDocument(b)) {
    }
  } catch (const ParseError& e) {
    error = std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + e.message;
    return false;
  } catch (const YAML::DeepRecursion& e) {
    error = std::to_string(e.mark.line + 1) + ":" + std::to_string(e.mark.column + 1) + ": nesting too deep";
    return false;
  } catch (const YAML::Exception& e) {
    error = std::to_string(e.mark.line + 1) + ":" + std::to_string(e.mark.column + 1) + ": " + e.msg;
    return false;
  } catch (const std::exception& e) {
    error = "1:1: " + std::string(e.what());
    return false;
  }
  out = std::move(b.root);
  if (out.line == 0) out.line = out.column = 1;
  return true;
}

// ---- writing --------------------------------------------------------------------------

namespace {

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
  if (!n.quoted) return n.scalar.empty() ? "~" : n.scalar;
  return plainSafe(n.scalar) ? n.scalar : quote(n.scalar);
}

std::string keyText(const std::string& k) { return plainSafe(k) ? k : quote(k); }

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
