#include <gtest/gtest.h>

#include "engine/scene/data.hpp"

using orca::DataNode;

TEST(Data, NodesKeepTheirPlaceAndWhetherTheyWereQuoted) {
  DataNode n;
  std::string err;
  ASSERT_TRUE(orca::parseData("a:\n  b: [1, '2']\n  c: ~\n", n, err)) << err;
  const DataNode* b = n.get("a")->get("b");
  ASSERT_TRUE(b && b->isList());
  EXPECT_EQ(b->line, 2);
  EXPECT_EQ(b->column, 6);
  EXPECT_EQ(b->items[0].asInt(), 1);
  EXPECT_FALSE(b->items[1].asInt());  // quoted: text
  EXPECT_TRUE(n.get("a")->get("c")->isNull());
  EXPECT_EQ(n.get("a")->entry("c")->line, 3);
  EXPECT_EQ(n.get("a")->entry("c")->column, 3);
}

TEST(Data, ScalarReadingsAreStrict) {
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
