// The reply's table envelope read without a JSON tree: what the general parser accepts it
// accepts, with the same texts, and what it refuses it refuses.

#include "src/online/reply_envelope.h"

#include <gtest/gtest.h>

#include "engine/json/json_record.h"

namespace slamvik::testing {
namespace {

// Runs each text through both readers and compares them in stages: acceptance, then the name, then
// the string items in order and the number of other items. The general parser supplies the
// expected result, so no case carries its own. A text that parses but is no object, such as
// ["TableName"], must be refused too.
TEST(ReplyEnvelope, AgreesWithTheGeneralParser) {
  const char* cases[] = {
      R"({"TableName":"ServerTime","Items":["{\"Timestamp\":\"1\/2\/2026\"}"]})",
      R"( { "Items" : [ "a\"b\\c\n\u00e9\ud83c\udfc0", 3, {"x":[1,-2.5e3,true,null]} ], "TableName" : "T", "Extra": {} } )",
      R"({"TableName":"T","Items":[]})",
      R"({"TableName":7,"Items":"no"})",
      R"({})",
      R"({"TableName":"T","Items":["x"]} trailing)",
      R"({"TableName":"T","Items":["x"],})",
      R"({"TableName":"T","Items":["\ud83c"]})",
      R"({"TableName":"T","Items":["\x"]})",
      R"({"TableName":"T","Items":[01]})",
      R"({"TableName":"T","Items":[1.]})",
      R"({"TableName":"T")",
      R"(["TableName"])",
      "{\"TableName\":\"a\tb\"}",
      R"({"TableName":"T","Items":[tru]})",
  };
  for (const char* text : cases) {
    std::optional<engine::JsonValue> tree = engine::ParseJson(text);
    std::optional<ReplyEnvelope> fast = ReadReplyEnvelope(text);
    const bool object = tree && tree->is_object();
    ASSERT_EQ(fast.has_value(), object) << text;
    if (!object) continue;
    auto name = tree->find("TableName");
    // A name of the wrong type, such as 7, leaves tableName empty without refusing the reply.
    EXPECT_EQ(fast->tableName.has_value(), name != tree->end() && name->is_string()) << text;
    if (fast->tableName) {
      EXPECT_EQ(*fast->tableName, name->get<std::string>()) << text;
    }
    auto items = tree->find("Items");
    ASSERT_EQ(fast->hasItems, items != tree->end() && items->is_array()) << text;
    if (!fast->hasItems) continue;
    std::vector<std::string> texts;
    // In the second text the items are a string, 3 and an object, so texts gets one entry and
    // others ends at 2.
    size_t others = 0;
    for (const auto& item : *items) {
      if (item.is_string())
        texts.push_back(item.get<std::string>());
      else
        ++others;
    }
    EXPECT_EQ(fast->items, texts) << text;
    EXPECT_EQ(fast->otherItems, others) << text;
  }
}

TEST(ReplyEnvelope, DeepNestingIsRefusedNotFollowed) {
  // The brackets balance, so depth alone is the reason to refuse this text.
  std::string deep = R"({"TableName":"T","Items":[],"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_FALSE(ReadReplyEnvelope(deep).has_value());
}

}  // namespace
}  // namespace slamvik::testing
