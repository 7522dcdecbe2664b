// Reading YAML text into DataNode trees through libyaml's event parser.
// Places are 1-based lines and byte columns; errors are "line:col: message". Hostile
// documents (deep nesting, alias blow-up, duplicate keys, several documents) are refused.
#include <yaml.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/data.hpp"

namespace orca {

namespace {

// Counted in start for the nodes written out in the text, map keys included. Copies made by
// aliases have their own, lower limit.
constexpr size_t kMaxNodes = 4'000'000;
constexpr size_t kMaxAliasNodes = 100'000;  // nodes copied by aliases, against exponential blow-up
constexpr size_t kMaxText = 64u << 20;
constexpr size_t kMaxDepth = 499;      // nodes inside one another, the root counting as 1
constexpr size_t kIndexKeysFrom = 16;  // maps this long check duplicate keys through a set

// Thrown from anywhere under read and turned into the "line:col: message" text by parseData.
struct ParseError {
  int line, column;
  std::string message;
};

// Turns libyaml's marks (0-based lines, columns in characters) into 1-based lines and byte
// columns, so a column counts the same in every file whatever its text.
class Places {
 public:
  // In pure ASCII text a character is a byte, so libyaml's column can be used directly and the
  // line index is never needed for it. A UTF-16 mark has bytes above 0x80 and so clears `ascii_`
  // in the loop; it is set again afterwards because byte widths are worked out for UTF-8 only.
  explicit Places(std::string_view text) : text_(text) {
    for (unsigned char c : text)
      if (c >= 0x80) ascii_ = false;
    if (text.starts_with("\xEF\xBB\xBF")) bom_ = 3;                     // not counted
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) ascii_ = true;  // UTF-16: characters
  }

  int line(const yaml_mark_t& m) const { return static_cast<int>(m.line) + 1; }
  // Walks from the start of the line, adding the byte width of each character. In "é: x" the x is
  // at character 3, but é takes two bytes, so the x lies at byte 4 and the result is column 5.
  int column(const yaml_mark_t& m) {
    if (ascii_) return static_cast<int>(m.column) + 1;
    // The index is built on first need. It holds at least the first line's start, so it is not
    // empty afterwards.
    if (starts_.empty()) indexLines();
    if (m.line >= starts_.size()) return static_cast<int>(m.column) + 1;
    // Marks come in file order: walk on from the last one when it lies before on the same line.
    if (m.line != cursorLine_ || m.column < cursorChars_) {
      cursorLine_ = m.line;
      cursorChars_ = 0;
      cursorAt_ = starts_[m.line];
    }
    for (; cursorChars_ < m.column && cursorAt_ < text_.size(); ++cursorChars_) cursorAt_ += width(text_[cursorAt_]);
    return static_cast<int>(cursorAt_ - starts_[m.line]) + 1;
  }
  // The place of a byte offset (reader errors carry only that).
  std::pair<int, int> ofOffset(size_t offset) {
    if (starts_.empty()) indexLines();
    // Clamped so that an offset inside the byte order mark counts as the first column and one past
    // the text as its end.
    offset = std::min(std::max(offset, bom_), text_.size());
    size_t line = static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin()) - 1;
    return {static_cast<int>(line) + 1, static_cast<int>(offset - starts_[line]) + 1};
  }

 private:
  // The byte length of a UTF-8 character from its first byte. A byte that cannot lead a character
  // counts as 1, so the walk still moves on.
  static size_t width(char lead) {
    auto c = static_cast<unsigned char>(lead);
    return c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
  }
  // Line starts as the parser counts lines: after \n, \r\n, a lone \r, NEL, LS or PS.
  void indexLines() {
    starts_.push_back(bom_);
    cursorAt_ = bom_;
    for (size_t i = bom_; i < text_.size();) {
      size_t end = breakAt(i);
      if (end) starts_.push_back(i = end);
      else ++i;
    }
  }
  size_t breakAt(size_t i) const {
    std::string_view rest = text_.substr(i);
    // Must come before the lone '\r' test, or "\r\n" would count as two line breaks.
    if (rest.starts_with("\r\n")) return i + 2;
    if (rest[0] == '\n' || rest[0] == '\r') return i + 1;
    if (rest.starts_with("\xC2\x85")) return i + 2;
    if (rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9")) return i + 3;
    return 0;
  }

  std::string_view text_;
  bool ascii_ = true;
  size_t bom_ = 0;
  std::vector<size_t> starts_;
  size_t cursorLine_ = 0, cursorChars_ = 0, cursorAt_ = 0;
};

// Counts the node itself and all values below it; map keys are not counted.
size_t countNodes(const DataNode& n) {
  size_t c = 1;
  for (auto& i : n.items) c += countNodes(i);
  for (auto& e : n.entries) c += countNodes(e.value);
  return c;
}

// Length 0 covers a value that was left out, as in "key:" with nothing after it.
bool isNullWord(const char* s, size_t n) {
  return n == 0 || (n == 1 && s[0] == '~') ||
         (n == 4 && (!std::memcmp(s, "null", 4) || !std::memcmp(s, "Null", 4) || !std::memcmp(s, "NULL", 4)));
}

// libyaml gives a null pointer for a node without an anchor. From here on the empty string means
// "no anchor".
std::string anchorOf(const yaml_char_t* a) { return a ? reinterpret_cast<const char*>(a) : std::string(); }

// Builds the tree from the parser's events: open lists and maps wait on a stack.
class Builder {
 public:
  explicit Builder(std::string_view text) : places_(text) {}

  DataNode root;

  void onEvent(const yaml_event_t& e) {
    switch (e.type) {
      // An anchor holds only within its own document. `haveRoot_` is not reset, which is how place
      // notices a second document.
      case YAML_DOCUMENT_START_EVENT: anchors_.clear(), declared_.clear(); break;
      case YAML_SCALAR_EVENT: scalar(e); break;
      case YAML_ALIAS_EVENT: alias(e); break;
      case YAML_SEQUENCE_START_EVENT: open(DataNode::Type::List, e.start_mark, e.data.sequence_start.anchor); break;
      case YAML_MAPPING_START_EVENT: open(DataNode::Type::Map, e.start_mark, e.data.mapping_start.anchor); break;
      case YAML_SEQUENCE_END_EVENT:
      case YAML_MAPPING_END_EVENT: close(); break;
      default: break;
    }
  }
  ParseError errorAt(const yaml_mark_t& m, std::string message) {
    return ParseError{places_.line(m), places_.column(m), std::move(message)};
  }
  std::string placeText(const yaml_mark_t& m) {
    return std::to_string(places_.line(m)) + ":" + std::to_string(places_.column(m));
  }
  std::pair<int, int> placeOfOffset(size_t offset) { return places_.ofOffset(offset); }

 private:
  // A list or map whose end has not been read yet. In a map, nodes arrive as key, value, key,
  // value; `haveKey` tells which comes next, and `pending` holds the key until its value is
  // complete.
  struct Frame {
    DataNode node;
    std::string anchor;
    bool haveKey = false;
    DataNode::Entry pending;
    std::unordered_set<std::string> keys;  // once the map is long
  };

  DataNode start(DataNode::Type t, const yaml_mark_t& m) {
    // The stack holds the enclosing nodes only, so with 498 open this node is the 499th level and
    // passes; with 499 open it is refused.
    if (stack_.size() >= kMaxDepth) throw errorAt(m, "nesting too deep");
    if (++nodes_ > kMaxNodes) throw errorAt(m, "document too large");
    DataNode n;
    n.type = t;
    n.line = places_.line(m);
    n.column = places_.column(m);
    return n;
  }
  // An anchor is known from its node's start, but its value only once the node is complete.
  void declare(const std::string& anchor) {
    if (anchor.empty()) return;
    declared_.insert(anchor);
    // When a name is used again, its old value goes at once. Otherwise an alias inside the new
    // node would silently take the earlier value instead of being reported as incomplete.
    anchors_.erase(anchor);
  }
  void scalar(const yaml_event_t& e) {
    const auto& s = e.data.scalar;
    std::string anchor = anchorOf(s.anchor);
    declare(anchor);
    const char* text = reinterpret_cast<const char*>(s.value);
    // A tagged scalar counts as quoted, so `!!str 5` and "null" in quotes both stay text.
    bool plain = s.style == YAML_PLAIN_SCALAR_STYLE && !s.tag;
    if (plain && isNullWord(text, s.length)) return finish(start(DataNode::Type::Null, e.start_mark), anchor);
    DataNode n = start(DataNode::Type::Scalar, e.start_mark);
    n.scalar.assign(text, s.length);
    n.quoted = !plain;
    finish(std::move(n), anchor);
  }
  void alias(const yaml_event_t& e) {
    std::string name = anchorOf(e.data.alias.anchor);
    if (stack_.size() >= kMaxDepth) throw errorAt(e.start_mark, "nesting too deep");
    auto it = anchors_.find(name);
    if (it == anchors_.end())
      throw errorAt(e.start_mark, declared_.count(name) ? "alias of an anchor that is not complete"
                                                        : "the referenced anchor is not defined");
    // Each anchor's size includes the copies already expanded inside it, so growth shows early. If
    // a has 10 nodes and b is a list of ten aliases of a, b counts 101, and ten aliases of b add
    // 1010. The sum is checked before the copy is made.
    aliased_ += it->second.second;
    if (aliased_ > kMaxAliasNodes) throw errorAt(e.start_mark, "document too large");
    DataNode copy = it->second.first;
    // The copy's root takes the alias's place, while the nodes inside it keep the places where
    // they were written under the anchor.
    copy.line = places_.line(e.start_mark);
    copy.column = places_.column(e.start_mark);
    place(std::move(copy));
  }
  void open(DataNode::Type t, const yaml_mark_t& m, const yaml_char_t* anchor) {
    Frame f;
    f.node = start(t, m);
    f.anchor = anchorOf(anchor);
    declare(f.anchor);
    stack_.push_back(std::move(f));
  }
  // The frame leaves the stack before finish runs, so that place puts the finished node into its
  // parent rather than into itself.
  void close() {
    Frame f = std::move(stack_.back());
    stack_.pop_back();
    finish(std::move(f.node), f.anchor);
  }
  void finish(DataNode n, const std::string& anchor) {
    // The anchored copy and its size are taken before the node is moved into the tree.
    if (!anchor.empty()) anchors_[anchor] = {n, countNodes(n)};
    place(std::move(n));
  }
  // Where each finished node lands: as the root when nothing is open, at the end of an open list,
  // or as the next key or value of an open map.
  void place(DataNode n) {
    if (stack_.empty()) {
      if (haveRoot_) throw ParseError{n.line, n.column, "more than one document"};
      root = std::move(n);
      haveRoot_ = true;
      return;
    }
    Frame& f = stack_.back();
    if (f.node.type == DataNode::Type::List) {
      f.node.items.push_back(std::move(n));
    } else if (!f.haveKey) {
      // A null word counts as Null by now, so `~: 1` is refused along with lists and maps as keys.
      if (n.type != DataNode::Type::Scalar) throw ParseError{n.line, n.column, "a map key must be plain text"};
      if (repeats(f, n.scalar)) throw ParseError{n.line, n.column, "key '" + n.scalar + "' appears twice"};
      f.pending = DataNode::Entry{std::move(n.scalar), n.line, n.column, {}};
      f.haveKey = true;
    } else {
      f.pending.value = std::move(n);
      f.node.entries.push_back(std::move(f.pending));
      f.haveKey = false;
    }
  }
  // Short maps are searched directly. When the 17th key arrives, the set is filled from the 16
  // entries present; from then on each call adds the key it tests, so the set keeps up with the
  // map without being rebuilt.
  static bool repeats(Frame& f, const std::string& key) {
    auto& entries = f.node.entries;
    if (entries.size() < kIndexKeysFrom) {
      for (auto& e : entries)
        if (e.key == key) return true;
      return false;
    }
    if (f.keys.empty())
      for (auto& e : entries) f.keys.insert(e.key);
    return !f.keys.insert(key).second;
  }

  Places places_;
  std::vector<Frame> stack_;
  std::unordered_map<std::string, std::pair<DataNode, size_t>> anchors_;
  std::unordered_set<std::string> declared_;
  bool haveRoot_ = false;
  size_t nodes_ = 0;
  size_t aliased_ = 0;
};

// libyaml's problem and what it was reading; an unclosed flow list or map is said the way the
// rest of the loader says it.
ParseError syntaxError(const yaml_parser_t& p, Builder& b) {
  if (p.error == YAML_MEMORY_ERROR) return ParseError{1, 1, "out of memory"};
  std::string problem = p.problem ? p.problem : "not valid YAML";
  std::string context = p.context ? p.context : "";
  if (p.error == YAML_READER_ERROR) {
    auto [line, column] = b.placeOfOffset(p.problem_offset);
    return ParseError{line, column, problem};
  }
  if (context == "while parsing a flow sequence" && problem == "did not find expected ',' or ']'")
    problem = "end of sequence flow not found";
  else if (context == "while parsing a flow mapping" && problem == "did not find expected ',' or '}'")
    problem = "end of map flow not found";
  else if (!context.empty())
    problem += " (" + context + " at " + b.placeText(p.context_mark) + ")";
  return b.errorAt(p.problem_mark, problem);
}

struct Parser {
  yaml_parser_t p;
  explicit Parser(std::string_view text) {
    if (!yaml_parser_initialize(&p)) throw std::bad_alloc();
    // libyaml keeps this pointer without copying the text, so the text must outlive the parser.
    yaml_parser_set_input_string(&p, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  }
  ~Parser() { yaml_parser_delete(&p); }
};

// Frees what libyaml allocated for the event even when the builder throws while handling it.
struct Event {
  yaml_event_t e{};
  ~Event() { yaml_event_delete(&e); }
};

void read(std::string_view text, Builder& b) {
  Parser parser(text);
  for (;;) {
    Event ev;
    // The error copies libyaml's strings into its own before unwinding deletes the parser.
    if (!yaml_parser_parse(&parser.p, &ev.e)) throw syntaxError(parser.p, b);
    if (ev.e.type == YAML_STREAM_END_EVENT) return;
    b.onEvent(ev.e);
  }
}

}  // namespace

// `out` is cleared first and filled only on success, so after an error it is an empty Null node
// and not half a tree.
bool parseData(std::string_view text, DataNode& out, std::string& error) {
  out = DataNode{};
  if (text.size() > kMaxText) {
    error = "1:1: file too large";
    return false;
  }
  Builder b(text);
  try {
    read(text, b);
  } catch (const ParseError& e) {
    error = std::to_string(e.line) + ":" + std::to_string(e.column) + ": " + e.message;
    return false;
  } catch (const std::exception& e) {
    error = "1:1: " + std::string(e.what());
    return false;
  }
  out = std::move(b.root);
  if (out.line == 0) out.line = out.column = 1;
  return true;
}

}  // namespace orca
