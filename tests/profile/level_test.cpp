/*
 * Checks how a court record is read from JSON and how its pictures are found. Reading gives either
 * a complete record or null, so a caller has to test the result before use. The short code ties
 * both halves together: it names the record and forms the keys under which the sprite manager
 * holds the pictures.
 */
#include "src/profile/level.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "src/shell/sprite_manager.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

// The echo setting is shared by the whole process, so it is switched back on for the tests that
// follow.
class CourtRecord : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEchoToStderr(false); }
  void TearDown() override { Log::SetEchoToStderr(true); }
};

TEST_F(CourtRecord, ARecordReadsWithItsRewards) {
  auto court = Level::FromJson(R"({"Id": 4, "ShortCode": "Pier-2", "Name": "Pier", "Index": 3, "EntryFee": 80,
                                   "netType": 3, "LevelRewards": [{"PackId": 2, "WeightedChance": 1.5}]})",
                               "t");
  ASSERT_NE(court, nullptr);
  EXPECT_EQ(court->name, "Pier-2") << "the asset is named by its short code";
  EXPECT_EQ(court->EntryFee, 80);
  EXPECT_EQ(court->netType, NetType::SimpleHanging);
  ASSERT_EQ(court->LevelRewards.size(), 1u);
  EXPECT_EQ(court->LevelRewards[0].PackId, 2);
  EXPECT_FLOAT_EQ(court->LevelRewards[0].WeightedChance, 1.5f);
}

TEST_F(CourtRecord, CodesThatCouldLeaveAFolderOrNameAPathAreRefused) {
  for (const char* code : {"", "../Courts/Harbourside", "Harbour/side", "a b", "..", "Harbourside.json"}) {
    EXPECT_FALSE(IsValidCourtCode(code)) << code;
    // The reader applies the same rule, so a record with a refused code never becomes a court.
    EXPECT_EQ(Level::FromJson(std::string(R"({"Id": 1, "ShortCode": ")") + code + "\"}", "t"), nullptr) << code;
  }
  EXPECT_TRUE(IsValidCourtCode("Court_02-b"));
}

TEST_F(CourtRecord, BrokenRecordsGiveNothingOrAStatedFallback) {
  EXPECT_EQ(Level::FromJson("{ nope", "t"), nullptr);
  EXPECT_EQ(Level::FromJson("[1, 2]", "t"), nullptr);
  EXPECT_EQ(Level::FromJson(R"({"ShortCode": "A"})", "t"), nullptr) << "an id is required";
  EXPECT_EQ(Level::FromJson(R"({"Id": "one", "ShortCode": "A"})", "t"), nullptr);
  // One unreadable reward refuses the whole court; it is not dropped from the list.
  EXPECT_EQ(Level::FromJson(R"({"Id": 1, "ShortCode": "A", "LevelRewards": [{"PackId": "x"}]})", "t"), nullptr);
  // An unknown net number, in contrast, falls back to the simple net and keeps the record.
  auto odd = Level::FromJson(R"({"Id": 2, "ShortCode": "A", "netType": 42})", "t");
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->netType, NetType::Simple);
  EXPECT_TRUE(odd->LevelRewards.empty()) << "a court without rewards gives no pack";
}

class CourtPictures : public testing::RuntimeTest {};

TEST_F(CourtPictures, TheBackgroundAndEmblemAreFoundByShortCode) {
  SpriteManager* sprites = SpriteManager::Current();
  auto background = std::make_shared<Sprite>("Pier_Background", nullptr, Rect(0, 0, 1, 1));
  auto emblem = std::make_shared<Sprite>("Pier", nullptr, Rect(0, 0, 1, 1));
  // The background key is the short code plus a suffix, the emblem key the bare code.
  sprites->LevelSprites["Pier_Background"] = background;
  sprites->LevelEmblemSprites["Pier"] = emblem;
  Level court;
  court.ShortCode = "Pier";
  EXPECT_EQ(court.GetBackground(), background);
  EXPECT_EQ(court.GetEmblem(), emblem);
  // The same object with a new code: pictures are looked up on each call, so the earlier ones must
  // not linger.
  court.ShortCode = "Dock";
  EXPECT_EQ(court.GetBackground(), nullptr);
  EXPECT_EQ(court.GetEmblem(), nullptr);
}

}  // namespace
}  // namespace slamvik
