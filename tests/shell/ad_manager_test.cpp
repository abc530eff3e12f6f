#include "src/shell/ad_manager.h"

#include <gtest/gtest.h>

#include "engine/sdk/reward_ads.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

class AdManagerTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    completed = AdManager::OnRewardAdCompleted.Subscribe([this](int t) { events.push_back(t); });
    failed = AdManager::OnRewardAdFailed.Subscribe([this](int t) { events.push_back(-t); });
  }
  ScopedConnection completed, failed;
  std::vector<int> events;  // completions as the type, failures as minus the type
};

TEST_F(AdManagerTest, AnAdvertEndsAsTheStandInIsSetAndCarriesItsType) {
  AdManager* ads = AdManager::Current();
  EXPECT_FALSE(ads->RewardAdAvailable);
  ads->ShowRewardAd(4, 0);  // nothing loaded yet
  Step();
  EXPECT_EQ(events, std::vector<int>{-4}) << "a show with nothing loaded fails on a later frame";
  Step(3);
  EXPECT_TRUE(ads->RewardAdAvailable);

  events.clear();
  ads->ShowRewardAd(3, 25);
  EXPECT_EQ(ads->rewardCoins, 25);
  Step(2);
  EXPECT_TRUE(ads->DisplayingRewardAd);
  ads->ShowRewardAd(4, 0);  // refused while one shows
  StepSeconds(1);
  EXPECT_EQ(events, std::vector<int>{3});
  EXPECT_EQ(ads->ShownRewardAdCount, 1);
  EXPECT_FALSE(ads->DisplayingRewardAd);

  events.clear();
  engine::RewardAds::Current().SetOutcome(engine::AdOutcome::Skipped);
  ads->ShowRewardAd(5, 0);
  StepSeconds(1);
  engine::RewardAds::Current().SetOutcome(engine::AdOutcome::Failed);
  ads->ShowRewardAd(2, 0);
  StepSeconds(1);
  EXPECT_EQ(events, (std::vector<int>{-5, -2}));
  EXPECT_EQ(ads->ShownRewardAdCount, 1);
}

}  // namespace
}  // namespace slamvik::testing
