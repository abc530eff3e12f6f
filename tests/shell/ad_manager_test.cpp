#include "src/shell/ad_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/device/device_info.h"
#include "engine/sdk/reward_ads.h"
#include "engine/ui/text.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

class AdManagerTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    AdManager::consent = {};
    // A fixed id lets the consent tests look for "device-7" in the text of a show.
    engine::Device::SetUniqueIdentifier("device-7");
    requested =
        AdManager::OnRewardAdRequested.Subscribe([this](int t) { events.push_back("requested " + std::to_string(t)); });
    completed =
        AdManager::OnRewardAdCompleted.Subscribe([this](int t) { events.push_back("completed " + std::to_string(t)); });
    failed = AdManager::OnRewardAdFailed.Subscribe([this](int t) { events.push_back("failed " + std::to_string(t)); });
  }
  void TearDown() override {
    // Two tests install hooks that capture their own locals by reference. Those locals are gone by
    // now, so the hooks must be dropped before anything can call them again.
    AdManager::consent = {};
    RuntimeTest::TearDown();
  }
  // A manager whose first advert has loaded.
  AdManager* Loaded() {
    AdManager* ads = AdManager::Current();
    Step(3);
    // ASSERT_TRUE needs a function returning void, so a failed load is only recorded here and the
    // calling test carries on.
    EXPECT_TRUE(ads->RewardAdAvailable);
    finished = ads->OnAdvertisementFinished.Subscribe([this] { events.push_back("finished"); });
    return ads;
  }
  // The gamer id of each show asked of the SDK ("" without one).
  std::vector<std::string> Shows() const {
    // The detail is the placement, followed by the gamer id when one was set: "rewardedVideo" or
    // "rewardedVideo gamer device-7".
    std::vector<std::string> shows;
    for (const auto& call : engine::RewardAds::Current().calls())
      if (call.name == "Show") shows.push_back(call.detail);
    return shows;
  }
  bool Called(const std::string& name, const std::string& detail) const {
    const auto& calls = engine::RewardAds::Current().calls();
    // Both the name and the detail have to match exactly.
    return std::find(calls.begin(), calls.end(), engine::SdkCall{name, detail}) != calls.end();
  }
  // The handlers capture this, so the fixture holds their connections. A SetUp repeated within one
  // test assigns over them, and the expected lists still hold each event once.
  ScopedConnection requested, completed, failed, finished;
  std::vector<std::string> events;
};

TEST_F(AdManagerTest, AnAdvertEndsAsTheStandInIsSetAndEveryEndClearsTheRequest) {
  struct Case {
    const char* name;
    engine::AdOutcome outcome;
    std::vector<std::string> events;
    int shown;
  };
  // An advert that completes or is skipped raises finished before its result. One that could not
  // be shown goes straight to failed, and only a completed one counts as shown.
  const Case cases[] = {
      {"complete", engine::AdOutcome::Completed, {"requested 3", "finished", "completed 3"}, 1},
      {"skip", engine::AdOutcome::Skipped, {"requested 3", "finished", "failed 3"}, 0},
      {"show failure", engine::AdOutcome::Failed, {"requested 3", "failed 3"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once, so each case first takes that runtime down and
    // builds a new one. The shown count and last advert time then start fresh, and the framework's
    // own TearDown matches the last SetUp.
    TearDown();
    SetUp();
    // The list belongs to the fixture and outlives the repeated SetUp, so the entries of the case
    // before must go.
    events.clear();
    AdManager* ads = Loaded();
    engine::RewardAds::Current().SetOutcome(c.outcome);
    ASSERT_TRUE(ads->RequestRewardAd(3));
    EXPECT_TRUE(ads->RequestedRewardAd);
    StepSeconds(1);
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(ads->RequestedRewardAd);
    EXPECT_FALSE(ads->DisplayingRewardAd);
    EXPECT_EQ(ads->ShownRewardAdCount, c.shown);
    EXPECT_EQ(ads->lastRewardAd != DateTime::MinValue(), c.shown == 1) << "the moment is kept on completion only";
    EXPECT_TRUE(ads->RequestRewardAd(5)) << "the next request is taken";
  }
}

TEST_F(AdManagerTest, AnUnknownEndFailsWithTheType) {
  AdManager* ads = Loaded();
  ASSERT_TRUE(ads->RequestRewardAd(6));
  // The end is raised by hand with no frame in between, so the events must be there as soon as the
  // call returns. An unknown end takes the same path as a skip.
  engine::RewardAds::Current().showCompleted.Raise(ads->RewardAdPlacementId, engine::AdShowCompletion::Unknown);
  EXPECT_EQ(events, (std::vector<std::string>{"requested 6", "finished", "failed 6"}));
  EXPECT_FALSE(ads->RequestedRewardAd);
}

TEST_F(AdManagerTest, WithNothingLoadedARequestIsTakenAndFailsOnTheNextFrame) {
  // This comes before the frames in which the manager loads, so no advert is available when the
  // request is made.
  engine::RewardAds::Current().SetLoadSucceeds(false);
  AdManager* ads = AdManager::Current();
  Step(3);
  ASSERT_FALSE(ads->RewardAdAvailable);
  EXPECT_TRUE(ads->RequestRewardAd(4));
  EXPECT_EQ(events, std::vector<std::string>{"requested 4"}) << "the screen opens its overlay before the failure";
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"requested 4", "failed 4"}));
  EXPECT_FALSE(ads->RequestedRewardAd);
}

TEST_F(AdManagerTest, ARequestWhileOneIsRequestedOrOnScreenIsRefusedAndKeepsTheType) {
  AdManager* ads = Loaded();
  ASSERT_TRUE(ads->RequestRewardAd(3));
  EXPECT_FALSE(ads->RequestRewardAd(4)) << "asked, not yet on screen";
  // Two frames take the request from asked to on screen, which is the second state that must
  // refuse a new one.
  Step(2);
  ASSERT_TRUE(ads->DisplayingRewardAd);
  EXPECT_FALSE(ads->RequestRewardAd(2)) << "on screen";
  // A direct show must not replace the running advert either: the type stays 3 and the SDK sees
  // one show.
  ads->ShowRewardAd(4, 0);
  EXPECT_EQ(ads->lastRewardAdType, 3);
  StepSeconds(1);
  EXPECT_EQ(events, (std::vector<std::string>{"requested 3", "finished", "completed 3"}));
  EXPECT_EQ(Shows().size(), 1u);
}

TEST_F(AdManagerTest, UndecidedConsentWaitsForThePopupAndARequestMeanwhileIsRefused) {
  // The status plays the stored decision, and 0 means undecided.
  int status = 0, popups = 0;
  AdManager::consent.status = [&] { return status; };
  AdManager::consent.store = [&](int s) { status = s; };
  AdManager::consent.required = [] { return true; };
  // The hook only counts and never answers, so the request is still waiting a second later.
  AdManager::consent.openPopup = [&] { ++popups; };
  AdManager* ads = Loaded();
  ASSERT_TRUE(ads->RequestRewardAd(3));
  StepSeconds(1);
  EXPECT_EQ(popups, 1);
  EXPECT_TRUE(ads->WaitingForConsent);
  EXPECT_TRUE(Shows().empty());
  EXPECT_FALSE(ads->RequestRewardAd(4)) << "a request during the wait changes nothing";
  EXPECT_EQ(ads->lastRewardAdType, 3);

  // The answer is stored through the hook, passed to the SDK and releases the held request, which
  // then completes with its own type 3.
  ads->StoreConsent(false);  // the user declines
  EXPECT_EQ(status, AdManager::ConsentRevoked);
  EXPECT_TRUE(Called("SetMetaData", "privacy.consent=false"));
  StepSeconds(1);
  EXPECT_EQ(Shows(), std::vector<std::string>{"rewardedVideo"}) << "no gamer id without consent";
  EXPECT_EQ(events.back(), "completed 3");

  ASSERT_TRUE(ads->RequestRewardAd(5));
  StepSeconds(1);
  EXPECT_EQ(popups, 1) << "once decided, later adverts show at once";
  EXPECT_EQ(events.back(), "completed 5");
}

TEST_F(AdManagerTest, ConsentNotRequiredIsStoredAndTheDeviceIdGoesWithIt) {
  int status = 0, popups = 0;
  AdManager::consent.status = [&] { return status; };
  AdManager::consent.store = [&](int s) { status = s; };
  // Where consent is not required, the manager stores it as given without opening the popup, and
  // the show then carries the device id.
  AdManager::consent.required = [] { return false; };
  AdManager::consent.openPopup = [&] { ++popups; };
  AdManager* ads = Loaded();
  ASSERT_TRUE(ads->RequestRewardAd(3));
  StepSeconds(1);
  EXPECT_EQ(popups, 0);
  EXPECT_EQ(status, AdManager::ConsentGiven);
  EXPECT_TRUE(Called("SetMetaData", "privacy.consent=true"));
  EXPECT_EQ(Shows(), std::vector<std::string>{"rewardedVideo gamer device-7"});
  EXPECT_EQ(events.back(), "completed 3");
}

TEST_F(AdManagerTest, WithoutAConsentPopupTheAdvertShowsUndecidedWithoutTheDeviceId) {
  // SetUp left the hooks empty, so there is no popup to wait for and no decision that would allow
  // the id.
  AdManager* ads = Loaded();
  ASSERT_TRUE(ads->RequestRewardAd(2));
  StepSeconds(1);
  EXPECT_EQ(Shows(), std::vector<std::string>{"rewardedVideo"});
  EXPECT_EQ(events.back(), "completed 2");
}

TEST_F(AdManagerTest, AnAdvertShowsTheTestPanelForItsLength) {
  AdManager* ads = Loaded();
  engine::RewardAds& sdk = engine::RewardAds::Current();
  sdk.SetShowSeconds(2.5);
  ASSERT_TRUE(ads->RequestRewardAd(3));
  Step(2);
  ASSERT_NE(sdk.panel(), nullptr);
  // The countdown rounds up. Just under 2.5 s are left here, shown as 3; a second later about 1.5
  // s are left, shown as 2; two more seconds pass the end and the panel is gone.
  EXPECT_EQ(sdk.panel()->countdown->text(), "3 s");
  StepSeconds(1);
  EXPECT_EQ(sdk.panel()->countdown->text(), "2 s");
  StepSeconds(2);
  EXPECT_EQ(sdk.panel(), nullptr);
  EXPECT_EQ(events.back(), "completed 3");
}

}  // namespace
}  // namespace slamvik::testing
