/*
 * Checks reading records from JSON and writing them back. Each record lists its keys and members
 * in JsonFields, and both directions work from that list. Reading starts from the values already
 * in the record, replaces the fields that fit and collects the rest in a report. Writing follows
 * the declared order, so the exact text can be compared.
 */
#include "engine/json/json_record.h"

#include <gtest/gtest.h>

namespace slamvik {
namespace {

using namespace engine;

// Stored in JSON as its number, so changing a value here changes the meaning of text already
// written.
enum class Rarity { Common = 0, Rare = 1, Epic = 2 };

struct Slot {
  int PackId = -1;
  std::string UnlocksAt;
  // Pairs each key with a pointer to its member. A member left out of the list would be neither
  // read nor written.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"PackId", &Slot::PackId}, JsonField{"UnlocksAt", &Slot::UnlocksAt}};
  }
};

struct Profile {
  std::string userName = "New Player";
  int coins = 500;
  int64_t lastSeen = 0;
  float volume = 0.8f;
  bool tutorialDone = false;
  Rarity best = Rarity::Common;
  std::vector<int> players{1, 2};
  std::vector<Slot> slots;
  Slot featured;
  // The order here is the order of the written keys, which the round-trip test compares literally.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"userName", &Profile::userName},         JsonField{"coins", &Profile::coins},
                      JsonField{"lastSeen", &Profile::lastSeen},         JsonField{"volume", &Profile::volume},
                      JsonField{"tutorialDone", &Profile::tutorialDone}, JsonField{"best", &Profile::best},
                      JsonField{"players", &Profile::players},           JsonField{"slots", &Profile::slots},
                      JsonField{"featured", &Profile::featured}};
  }
};

TEST(JsonRecord, PresentFieldsOverwriteAndTheRestKeepTheirDefaults) {
  JsonReadReport report;
  auto p = ReadJson<Profile>(R"({"coins": 1200, "unknown": [1, {"x": 2}], "featured": {"PackId": 4}})", &report);
  EXPECT_TRUE(report.ok());
  EXPECT_EQ(p.coins, 1200);
  EXPECT_EQ(p.userName, "New Player");
  EXPECT_FLOAT_EQ(p.volume, 0.8f);
  EXPECT_EQ(p.players, (std::vector<int>{1, 2}));
  EXPECT_EQ(p.featured.PackId, 4);
  EXPECT_EQ(p.featured.UnlocksAt, "");
  // The report names the fields that were present, with a dotted path for those inside a nested
  // record. Keys the record does not declare are skipped and leave the report ok.
  EXPECT_TRUE(report.Has("coins"));
  EXPECT_TRUE(report.Has("featured.PackId"));
  EXPECT_FALSE(report.Has("userName"));
  EXPECT_FALSE(report.Has("unknown"));
}

TEST(JsonRecord, FieldsOfTheWrongTypeKeepTheirValueAndAreReported) {
  JsonReadReport report;
  auto p = ReadJson<Profile>(
      R"({"userName": 7, "coins": 2.5, "tutorialDone": true, "players": [3, "x"], "best": 2,
          "featured": {"PackId": "four", "UnlocksAt": "01/02/2026 10:00:00"}, "lastSeen": 3.0})",
      &report);
  // The text itself is valid JSON, so parsed stays true and only ok() turns false.
  EXPECT_TRUE(report.parsed);
  EXPECT_FALSE(report.ok());
  EXPECT_EQ(report.invalid, (std::vector<std::string>{"userName", "coins", "players", "featured.PackId"}));
  EXPECT_EQ(p.userName, "New Player");
  EXPECT_EQ(p.coins, 500);
  // One bad element rejects the whole list: the 3 before "x" is not kept either.
  EXPECT_EQ(p.players, (std::vector<int>{1, 2}));
  EXPECT_TRUE(p.tutorialDone);
  EXPECT_EQ(p.best, Rarity::Epic);
  // A whole number written as 3.0 fits an integer field, while the 2.5 given for coins does not.
  EXPECT_EQ(p.lastSeen, 3);
  EXPECT_EQ(p.featured.PackId, -1);
  EXPECT_EQ(p.featured.UnlocksAt, "01/02/2026 10:00:00");
}

TEST(JsonRecord, NumbersOutOfRangeDoNotWrap) {
  JsonReadReport report;
  // 4294967296 is 2^32, which would wrap to 0 in 32 bits, and 1e300 is beyond the range of a
  // float. The last number is one past 2^53 in size, so going through a double would lose its
  // final digit.
  auto p = ReadJson<Profile>(R"({"coins": 4294967296, "volume": 1e300, "lastSeen": -9007199254740993})", &report);
  EXPECT_EQ(report.invalid, (std::vector<std::string>{"coins", "volume"}));
  EXPECT_EQ(p.coins, 500);
  EXPECT_EQ(p.lastSeen, -9007199254740993LL);
}

TEST(JsonRecord, MalformedTextReadsAsTheDefaultsAndIsReported) {
  // The list, the string and null are valid JSON, but they are not objects and so count as
  // failures too.
  for (const char* text : {"", "{", "{\"coins\": 12,}", "[1, 2]", "\"text\"", "null", "{\"coins\": 1} trailing"}) {
    SCOPED_TRACE(text);
    JsonReadReport report;
    Profile p;
    // 77 differs from the default 500, so the check tells a record left untouched from one that
    // was reset.
    p.coins = 77;
    EXPECT_FALSE(ReadJsonInto(text, p, &report));
    EXPECT_FALSE(report.parsed);
    EXPECT_FALSE(report.error.empty());
    EXPECT_EQ(p.coins, 77);
    EXPECT_EQ(ReadJson<Profile>(text).coins, 500);
  }
}

TEST(JsonRecord, WritesFieldsInDeclaredOrderAndReadsItsOwnText) {
  Profile p;
  p.userName = "Zoë \"Z\"";
  // The shortest text that gives the same float is expected; widened to a double first, it would
  // print as 0.10000000149011612.
  p.volume = 0.1f;
  p.slots = {{3, "01/05/2026 08:00:00"}, {}};
  p.best = Rarity::Rare;
  std::string text = WriteJson(p);
  EXPECT_EQ(text,
            R"({"userName":"Zoë \"Z\"","coins":500,"lastSeen":0,"volume":0.1,"tutorialDone":false,"best":1,)"
            R"("players":[1,2],"slots":[{"PackId":3,"UnlocksAt":"01/05/2026 08:00:00"},{"PackId":-1,"UnlocksAt":""}],)"
            R"("featured":{"PackId":-1,"UnlocksAt":""}})");
  JsonReadReport report;
  Profile back = ReadJson<Profile>(text, &report);
  EXPECT_TRUE(report.ok());
  // Comparing the texts covers all declared fields at once.
  EXPECT_EQ(WriteJson(back), text);
}

TEST(JsonRecord, ParseJsonReportsWhereTextIsMalformed) {
  std::string error;
  EXPECT_FALSE(ParseJson("{\"a\": }", &error));
  EXPECT_NE(error.find("parse error"), std::string::npos);
  auto ok = ParseJson(R"({"level_number":"3","level_name":"Park"})");
  ASSERT_TRUE(ok);
  // Keys keep the order they were read in; sorting would put level_name first.
  EXPECT_EQ(DumpJson(*ok), R"({"level_number":"3","level_name":"Park"})");
  // Invalid UTF-8 is replaced when written instead of failing.
  EXPECT_EQ(DumpJson(JsonValue(std::string("a\xff"))), "\"a\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace slamvik
