/*
 * Drives rewarded adverts through initialising, loading and showing, with outcomes chosen by the
 * tests, and compares the events with a text trace. Handlers subscribed in SetUp append one line
 * per event, so a whole sequence is checked in one comparison. Answers come as events in a later
 * frame, so the tests step after each request, and a show works only after an initialise and a
 * load. The last test covers the separate in-game adverts service, which records its session and
 * cameras.
 */
#include "engine/sdk/reward_ads.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/sdk/in_game_ads.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

using namespace engine;

// The handlers capture this, and their connections are members, so they last through the test and
// end with the object they point to.
class RewardAdsTest : public testing::RuntimeTest {
 protected:
  void SetUp() override {
    testing::RuntimeTest::SetUp();
    ads = &RewardAds::Current();
    Keep(ads->initializationComplete.Subscribe([this] { trace.push_back("initialized"); }));
    Keep(ads->adLoaded.Subscribe([this](const std::string& p) { trace.push_back("loaded " + p); }));
    Keep(ads->loadFailed.Subscribe(
        [this](const std::string& p, const std::string& e) { trace.push_back("load failed " + p + ": " + e); }));
    Keep(ads->showStarted.Subscribe([this](const std::string& p) { trace.push_back("started " + p); }));
    Keep(ads->showFailed.Subscribe(
        [this](const std::string& p, const std::string& e) { trace.push_back("failed " + p + ": " + e); }));
    Keep(ads->showCompleted.Subscribe([this](const std::string& p, AdShowCompletion c) {
      trace.push_back(std::string(c == AdShowCompletion::Completed ? "completed " : "skipped ") + p);
    }));
  }
  // Takes the connection over by move, so that it lives as long as the fixture and not just for
  // the SetUp statement that made it.
  void Keep(ScopedConnection c) { connections.push_back(std::move(c)); }
  std::vector<ScopedConnection> connections;
  // Brings the service to one loaded advert, stepping after each request so that its answer is in
  // before the next. Clearing the trace leaves only what the following Show causes. It can be
  // called again after a show, as the outcome test does for each case.
  void Ready() {
    ads->Initialize("1234567", true);
    Step();
    ads->Load("rewardedVideo");
    Step();
    trace.clear();
  }
  RewardAds* ads = nullptr;
  std::vector<std::string> trace;
};

TEST_F(RewardAdsTest, TheThreeOutcomesOfAShownAdvert) {
  struct Case {
    AdOutcome outcome;
    std::vector<std::string> started;  // after the first frame
    // This is the whole trace since Show, so it repeats the line from started.
    std::vector<std::string> ended;    // after the advert's time
  };
  const Case cases[] = {
      {AdOutcome::Completed, {"started rewardedVideo"}, {"started rewardedVideo", "completed rewardedVideo"}},
      {AdOutcome::Skipped, {"started rewardedVideo"}, {"started rewardedVideo", "skipped rewardedVideo"}},
      {AdOutcome::Failed, {"failed rewardedVideo: show failed"}, {"failed rewardedVideo: show failed"}},
  };
  // With frames of 0.125 s, the first step starts the advert, three more bring it to 0.375 s,
  // still short of 0.5 s, and two more to 0.625 s, past the end. These values are exact in binary,
  // so rounding cannot move the boundary.
  ads->SetShowSeconds(0.5);
  for (const Case& c : cases) {
    Ready();
    ads->SetOutcome(c.outcome);
    ads->Show("rewardedVideo", {"device-id"});
    EXPECT_TRUE(trace.empty());  // nothing answers within the asking frame
    Step(1, 0.125f);
    EXPECT_EQ(trace, c.started);
    // A failed show is reported in the first frame and is never showing, so the later steps add
    // nothing to its trace.
    EXPECT_EQ(ads->showing(), c.outcome != AdOutcome::Failed);
    Step(3, 0.125f);  // 0.375 s on screen
    EXPECT_EQ(trace, c.started);
    Step(2, 0.125f);
    EXPECT_EQ(trace, c.ended);
    EXPECT_FALSE(ads->showing());
  }
  EXPECT_EQ(ads->calls().back(), (SdkCall{"Show", "rewardedVideo gamer device-id"}));
}

TEST_F(RewardAdsTest, LoadingNeedsInitialisationAndEachLoadServesOneShow) {
  ads->Load("rewardedVideo");
  Step();
  // Loading too early is answered by an event with a reason, in the same way as a later failure.
  EXPECT_EQ(trace, (std::vector<std::string>{"load failed rewardedVideo: not initialised"}));
  Ready();
  ads->Show("rewardedVideo");
  // The show time is left at its default here, so forty steps must be enough to run it out before
  // the next Show.
  Step(40);
  ads->Show("rewardedVideo");  // nothing loaded since the last show
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"started rewardedVideo", "completed rewardedVideo",
                                             "failed rewardedVideo: not loaded"}));
  // The service is initialised by now, so this failure gives another reason than the first one.
  ads->SetLoadSucceeds(false);
  ads->Load("rewardedVideo");
  Step();
  EXPECT_EQ(trace.back(), "load failed rewardedVideo: no fill");
}

TEST_F(RewardAdsTest, InitialisationCanFail) {
  ads->SetInitializeSucceeds(false);
  std::string error;
  // The connection is declared after error, so it is destroyed first and the handler cannot
  // outlive the string it writes to.
  ScopedConnection c = ads->initializationFailed.Subscribe([&](const std::string& e) { error = e; });
  ads->Initialize("1234567", false);
  Step();
  EXPECT_FALSE(ads->initialized());
  EXPECT_EQ(error, "initialisation failed");
}

using InGameAdsTest = testing::RuntimeTest;

TEST_F(InGameAdsTest, TheSessionAndItsCamerasAreRecorded) {
  auto& ads = InGameAds::Current();
  GameObject* cam = GameObject::Create("Main Camera");
  GameObject* pip = GameObject::Create("PiP Camera");
  EXPECT_FALSE(ads.sessionStarted());
  ads.StartSession({-1, "", "English", ""}, cam);
  ads.RegisterCamera(pip);
  // The second registration adds nothing: the list below holds this camera once, after the one
  // given to StartSession.
  ads.RegisterCamera(pip);
  EXPECT_TRUE(ads.sessionStarted());
  EXPECT_EQ(ads.player().language, "English");
  EXPECT_EQ(ads.cameras(), (std::vector<uint64_t>{cam->instanceId(), pip->instanceId()}));
  ads.DeregisterCamera(cam);
  EXPECT_EQ(ads.cameras(), (std::vector<uint64_t>{pip->instanceId()}));
  // The player's fields are joined by commas and empty ones keep their place, so -1, empty,
  // English, empty becomes "-1,,English,".
  EXPECT_EQ(ads.calls().front(), (SdkCall{"StartSession", "-1,,English,"}));
}

}  // namespace
}  // namespace slamvik
