/*
 * Tests the YAML layer below the scene loader: parseData turns text into a tree of DataNodes that
 * remember their line, their column and whether they were quoted. Scalars stay text until asBool,
 * asInt or asNumber reads them, and each of these gives an empty optional when the text does not
 * fit. Further tests cover refused documents with the place of the error, places in text beyond
 * ASCII, and trees that are encoded to bytes or kept in the disk cache.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/disk_cache.hpp"
#include "engine/scene/data.hpp"
#include "engine/scene/data_cache.hpp"

using orca::DataNode;

TEST(Data, NodesKeepTheirPlaceAndWhetherTheyWereQuoted) {
  DataNode n;
  std::string err;
  ASSERT_TRUE(orca::parseData("a:\n  b: [1, '2']\n  c: ~\n", n, err)) << err;
  const DataNode* b = n.get("a")->get("b");
  ASSERT_TRUE(b && b->isList());
  EXPECT_EQ(b->line, 2);
  // A value's place is where the value starts: in "  b: [1, '2']" the bracket is at column 6.
  EXPECT_EQ(b->column, 6);
  EXPECT_EQ(b->items[0].asInt(), 1);
  // Tests for an empty optional, not for the number zero.
  EXPECT_FALSE(b->items[1].asInt());  // quoted: text
  EXPECT_TRUE(n.get("a")->get("c")->isNull());
  // get() gives the value, entry() the key with its value; the entry's own place is that of the
  // key, column 3.
  EXPECT_EQ(n.get("a")->entry("c")->line, 3);
  EXPECT_EQ(n.get("a")->entry("c")->column, 3);
}

TEST(Data, ScalarReadingsAreStrict) {
  // An integer needs integer notation as well as a whole value, so 1e3 is only a number. The
  // twenty nines do not fit 64 bits but still read as a number, while 1e999 is beyond a double and
  // reads as neither.
  struct Case {
    const char* text;
    bool isBool, isInt, isNumber;
  } cases[] = {
      {"true", true, false, false}, {"1", false, true, true},      {"-3", false, true, true},
      {"1.5", false, false, true},  {"1e3", false, false, true},   {"0x10", false, false, false},
      {"inf", false, false, false}, {"nan", false, false, false},  {"1e999", false, false, false},
      {"yes", false, false, false}, {"", false, false, false},     {"99999999999999999999", false, false, true},
  };
  for (auto& c : cases) {
    DataNode n = DataNode::makeScalar(c.text);
    EXPECT_EQ(n.asBool().has_value(), c.isBool) << c.text;
    EXPECT_EQ(n.asInt().has_value(), c.isInt) << c.text;
    EXPECT_EQ(n.asNumber().has_value(), c.isNumber) << c.text;
  }
}

TEST(Data, HostileDocumentsAreRefusedWithAPlace) {
  std::string deep(5000, '[');
  std::string laughs = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
  // Each line lists the previous anchor ten times: a holds 10 values, b 100, and k would hold
  // 10^11. Aliases are copied, so the size limit has to act on the expanded tree and not on the
  // short text.
  for (char c = 'b'; c <= 'k'; ++c)
    laughs += std::string(1, c) + ": &" + c + " [*" + char(c - 1) + ", *" + char(c - 1) + ", *" + char(c - 1) + ", *" +
              char(c - 1) + ", *" + char(c - 1) + ", *" + char(c - 1) + ", *" + char(c - 1) + ", *" + char(c - 1) +
              ", *" + char(c - 1) + ", *" + char(c - 1) + "]\n";
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {deep, "nesting too deep"},
      {laughs, "document too large"},
      {"a: 1\na: 2\n", "2:1: key 'a' appears twice"},
      {"? [1]\n: 2\n", "a map key must be plain text"},
      {"a: 1\n---\nb: 2\n", "more than one document"},
      {"a: *nothing\n", "1:4:"},
      {"a: [1, 2\n", "end of sequence flow not found"},
      {"\t- x\n", "1:"},
  };
  for (auto& c : cases) {
    DataNode n;
    std::string err;
    EXPECT_FALSE(orca::parseData(c.text, n, err)) << c.text.substr(0, 40);
    EXPECT_NE(err.find(c.message), std::string::npos) << c.text.substr(0, 20) << " -> " << err;
  }
}

TEST(Data, AliasesCopyTheirAnchoredValue) {
  DataNode n;
  std::string err;
  ASSERT_TRUE(orca::parseData("base: &b {speed: 2}\ncopy: *b\n", n, err)) << err;
  EXPECT_EQ(n.get("copy")->get("speed")->asInt(), 2);
  EXPECT_EQ(n.get("copy")->line, 2);
}

TEST(Data, ColumnsCountBytesOnLinesWithTextBeyondAscii) {
  // In the first case the value of b is at byte 12, though it is only the eleventh character. The
  // byte order mark is a separate literal because its last hex escape would otherwise take in the
  // following "a".
  struct Case {
    const char* text;
    const char* key;  // the top-level key whose value is looked at
    int line, column;
  } cases[] = {
      {"{a: \xC3\xA9, b: 1}\n", "b", 1, 12},            // two bytes of e-acute before it
      {"\xEF\xBB\xBF" "a: 1\n", "a", 1, 4},             // the byte order mark is not counted
      {"a: '\xC3\xA9'\r\nb: 2\r\n", "b", 2, 4},         // CR LF ends one line
      {"{a: \xC3\xBC,\rb: \xC3\xA9, c: 1}\n", "c", 2, 11},  // so does a lone CR
      {"a:\nb: 1\n", "a", 1, 3},                        // an empty value sits just after its key
  };
  for (auto& c : cases) {
    DataNode n;
    std::string err;
    ASSERT_TRUE(orca::parseData(c.text, n, err)) << c.text << ": " << err;
    const DataNode* v = n.get(c.key);
    ASSERT_TRUE(v) << c.text;
    EXPECT_EQ(v->line, c.line) << c.text;
    EXPECT_EQ(v->column, c.column) << c.text;
  }
}

TEST(Data, MoreDocumentsThatAreRefusedWithTheirPlace) {
  std::string longMap;
  for (int i = 0; i < 20; ++i) longMap += "k" + std::to_string(i) + ": 1\n";
  struct Case {
    std::string text;
    const char* error;
  } cases[] = {
      {"a: &x [1, *x]\n", "1:11: alias of an anchor that is not complete"},
      {"a: &x 1\nb: &x [*x]\n", "2:8: alias of an anchor that is not complete"},  // x is being redefined
      {longMap + "k3: 2\n", "21:1: key 'k3' appears twice"},
      {"a: 1\nb: \xFF\n", "2:4: invalid leading UTF-8 octet"},
      {"a: '\xC3\xA9\n", "2:1: found unexpected end of stream"},
      {"{a: \xC3\xA9, b: [1}\n", "1:14: end of sequence flow not found"},
  };
  for (auto& c : cases) {
    DataNode n;
    std::string err;
    EXPECT_FALSE(orca::parseData(c.text, n, err)) << c.text;
    // The error must begin with the expected text, so its place is checked exactly.
    EXPECT_EQ(err.rfind(c.error, 0), 0u) << c.text << " -> " << err;
  }
}

// Parsed documents kept in the cache folder read back as the same tree, places included; a
// damaged copy reads as nothing, and a syntax error is reported the same way every time.
TEST(Data, KeptTreesReadBackWhole) {
  const std::string text = "a: [1, 'two', {b: null}]\nc:\n  - d: \"x\"\n    e: [ ]\n";
  DataNode doc;
  std::string error;
  ASSERT_TRUE(orca::parseData(text, doc, error)) << error;
  const std::vector<uint8_t> bytes = orca::encodeData(doc);
  auto back = orca::decodeData(bytes);
  ASSERT_TRUE(back);
  // Emitted text carries no places, so lines and columns are compared separately below.
  EXPECT_EQ(orca::emitData(*back), orca::emitData(doc));
  EXPECT_EQ(back->entries[1].line, 2);
  EXPECT_EQ(back->entries[1].value.items[0].entries[1].line, 4);
  EXPECT_EQ(back->entries[1].value.items[0].entries[1].column, 5);
  EXPECT_TRUE(back->entries[0].value.items[1].quoted);
  // Every cut must be refused, even one that lacks only the last byte.
  for (size_t cut : {size_t{0}, size_t{5}, bytes.size() / 2, bytes.size() - 1})
    EXPECT_FALSE(orca::decodeData(std::span(bytes.data(), cut))) << "cut at " << cut;
  std::vector<uint8_t> huge = bytes;
  // The index depends on the byte layout of encodeData and has to follow any change to it. A
  // length far beyond the remaining data must be refused.
  huge[13] = 0xff;  // the top byte of the root's text length
  EXPECT_FALSE(orca::decodeData(huge));

  // The process id keeps test processes that run at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("orca_data_cache_" + std::to_string(::getpid()));
  orca::DiskCache::setDirectory(dir);
  std::string firstError;
  // The first run can fill the cache folder and the second can read from it; trees and errors must
  // be the same both times.
  for (int run = 0; run < 2; ++run) {
    DataNode kept;
    ASSERT_TRUE(orca::parseKeptData(text, kept, error)) << error;
    EXPECT_EQ(orca::emitData(kept), orca::emitData(doc)) << "run " << run;
    EXPECT_FALSE(orca::parseKeptData("a: [1, 2", kept, error));
    EXPECT_FALSE(error.empty());
    if (run == 1) {
      EXPECT_EQ(error, firstError);
    }
    firstError = error;
  }
  // The cache directory is a process-wide setting, so it is reset before the folder is removed.
  orca::DiskCache::setDirectory({});
  std::filesystem::remove_all(dir);
}
