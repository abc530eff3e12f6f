#include "src/profile/level.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace slamvik {
namespace {

class CourtRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::ClearContentRoots();
    Resources::AddContentRoot(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content");
  }
  void TearDown() override {
    Resources::ClearContentRoots();
    Log::SetEchoToStderr(true);
  }
};

TEST_F(CourtRecord, TheAuthoredCourtLoads) {
  auto court = LoadCourt("Harbourside");
  ASSERT_NE(court, nullptr);
  EXPECT_EQ(court->ShortCode, "Harbourside");
  EXPECT_EQ(court->Id, 1);
  EXPECT_FALSE(court->Name.empty());
  EXPECT_EQ(court->netType, NetType::Simple);
  ASSERT_EQ(court->LevelRewards.size(), 2u);
  EXPECT_GT(court->LevelRewards[0].WeightedChance, 0.0f);
}

TEST_F(CourtRecord, CodesThatCouldLeaveTheCourtFolderAreRefused) {
  Log::SetEchoToStderr(false);
  for (const char* code : {"", "../Courts/Harbourside", "Harbour/side", "a b", "..", "Harbourside.json"}) {
    EXPECT_FALSE(IsValidCourtCode(code)) << code;
    EXPECT_EQ(LoadCourt(code), nullptr) << code;
  }
  EXPECT_TRUE(IsValidCourtCode("Court_02-b"));
  EXPECT_EQ(LoadCourt("NoSuchCourt"), nullptr);
}

TEST_F(CourtRecord, BrokenRecordsGiveNothingOrAStatedFallback) {
  Log::SetEchoToStderr(false);
  EXPECT_EQ(Level::FromJson("{ nope", "t"), nullptr);
  EXPECT_EQ(Level::FromJson(R"({"ShortCode": "A"})", "t"), nullptr) << "an id is required";
  EXPECT_EQ(Level::FromJson(R"({"Id": 1, "ShortCode": "../x"})", "t"), nullptr);
  EXPECT_EQ(Level::FromJson(R"({"Id": 1, "ShortCode": "A", "LevelRewards": [{"PackId": 1}]})", "t"), nullptr);
  auto odd = Level::FromJson(R"({"Id": 2, "ShortCode": "A", "netType": 42})", "t");
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->netType, NetType::Simple);
  EXPECT_TRUE(odd->LevelRewards.empty()) << "a court without rewards gives no pack";
}

}  // namespace
}  // namespace slamvik
