// Counters and timers on screen: count-up frames, quick mode, count-down, add-up, the tick
// sound, the score label and the stopwatch's hand.
#include "src/shell/ui/counters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

// These tests count frames to pin down when a number on screen starts, moves and settles, and when
// a stopwatch hand turns. Both fixtures build their component on an inactive object so that its
// flags are set before it is enabled: MakeCounter activates the counter itself, while each
// stopwatch test chooses the moment. One default Step is 1/60 s. MakeCounter has to run before
// Shown, which reads the counter built last.
class CountUpTest : public RuntimeTest {
 protected:
  CountUpNumber& MakeCounter(float from, float to, bool quick, float quickSeconds = 2) {
    auto* go = GameObject::Create("Counter");
    go->SetActive(false);
    counter = go->AddComponent<CountUpNumber>();
    counter->lerpTxt = go->AddComponent<ui::Text>();
    counter->startAmount = from;
    counter->targetAmount = to;
    counter->quickLerpMode = quick;
    counter->quickLerpDuration = quickSeconds;
    counter->startOnEnable = true;
    go->SetActive(true);
    return *counter;
  }
  std::string Shown() const { return counter->lerpTxt->text(); }
  CountUpNumber* counter = nullptr;
};

TEST_F(CountUpTest, WithoutQuickModeACountTakesOneFramePerUnit) {
  MakeCounter(0, 100, false);
  EXPECT_EQ(Shown(), "0");
  Step();  // the start delay of 0 ends in a later frame
  int frames = 0;
  // The limit of 1000 frames keeps a counter that never finishes from hanging the test.
  while (counter->startLerp && frames < 1000) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 101) << "100 counting frames, then the one that ends it";
  EXPECT_EQ(Shown(), "100");
}

TEST_F(CountUpTest, QuickModeShowsTheOvershootOneFrameThenTheTarget) {
  MakeCounter(0, 100, true, 2);
  Step();
  Step(60);  // one second of counting
  EXPECT_NEAR(counter->currentCount, 50, 1);
  MakeCounter(0, 100, true, 2);
  Step();
  Step(6, 0.3f);  // 15 a frame: 90
  EXPECT_EQ(Shown(), "90");
  // The seventh frame takes 90 to 105. The target is compared at the start of a frame, so only the
  // frame after this one writes 100 and clears startLerp.
  Step(1, 0.3f);
  EXPECT_EQ(Shown(), "105") << "the frame that passes the target shows the passed value";
  EXPECT_TRUE(counter->startLerp);
  Step();
  EXPECT_EQ(Shown(), "100");
  EXPECT_FALSE(counter->startLerp);
}

TEST_F(CountUpTest, EdgeCasesOfTheCount) {
  struct Case {
    const char* name;
    float from, to;
    bool quick, down;
    float quickSeconds;
    int frames;
    // The frames column covers the counting itself. The quick count down moves 100 / 60 a frame
    // and needs 60 frames for its one second, with one spare for rounding.
    const char* shown;
  } cases[] = {
      {"count down with a target above the start ends at once", 10, 50, false, true, 2, 1, "50"},
      {"count down by one a frame", 10, 5, false, true, 2, 5, "5"},
      {"quick count down", 100, 0, true, true, 1, 61, "0"},
      {"quick mode without a duration jumps", 0, 100, true, false, 0, 1, "100"},
  };
  for (const Case& c : cases) {
    MakeCounter(c.from, c.to, c.quick, c.quickSeconds);
    // Setting this after activation is still in time, because counting does not begin before the
    // start delay ends in the next Step.
    counter->countDown = c.down;
    Step();
    Step(c.frames);
    // This extra frame is the one that notices the reached target and ends the count.
    Step();
    EXPECT_EQ(Shown(), c.shown) << c.name;
    EXPECT_FALSE(counter->startLerp) << c.name;
    Destroy(&counter->gameObject());
    Step();
  }
}

TEST_F(CountUpTest, AddUpCountsFromThePreviousTargetWhenShownAgain) {
  MakeCounter(0, 3, false);
  counter->addUP = true;
  // One frame ends the delay, three count, one ends the count, and one is spare.
  Step(6);
  EXPECT_EQ(Shown(), "3");
  counter->targetAmount = 5;
  // Hiding and showing the object triggers the restart. With addUP it begins at the last target,
  // 3, and not at startAmount, so two units remain to be counted.
  counter->gameObject().SetActive(false);
  counter->gameObject().SetActive(true);
  EXPECT_EQ(Shown(), "3") << "restarts from the old target";
  Step(5);
  EXPECT_EQ(Shown(), "5");
}

TEST_F(CountUpTest, TicksPlayOnlyWhileCounting) {
  MakeCounter(0, 30, false);
  counter->PlaySoundOnLerp = true;
  counter->AS = counter->gameObject().AddComponent<AudioSource>();
  counter->AS->SetClip(std::make_shared<AudioClip>("Tick", 1000, 1, std::vector<int16_t>(1000, 0)));
  int plays = 0;
  for (int i = 0; i < 40; ++i) {
    Step();
    if (counter->AS->isPlaying()) {
      ++plays;
      // Stopping the sound as soon as it is seen means that the next isPlaying can only come from
      // a new tick. 30 frames last 0.5 s, so about five ticks fit, give or take one at the ends.
      counter->AS->Stop();
    }
  }
  EXPECT_GE(plays, 4) << "a tick every 0.1 s while the 30 frames count";
  EXPECT_LE(plays, 6);
}

TEST_F(CountUpTest, ScoreCountUpStartsAtZero) {
  auto* go = GameObject::Create("Score");
  go->SetActive(false);
  auto* score = go->AddComponent<ScoreCountUp>();
  score->Counter = go->AddComponent<ui::Text>();
  // The label starts with another text, so the 0 below must have been written by the component.
  score->Counter->SetText("12");
  go->SetActive(true);
  Step();
  EXPECT_EQ(score->Counter->text(), "0");
}

class StopwatchTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto* go = GameObject::Create("Stopwatch");
    go->SetActive(false);
    watch = go->AddComponent<StopwatchAnimatorController>();
    container = GameObject::Create("Container", &go->transform());
    // The hand sits 20 units above its container's centre, so turning the container swings it
    // round like a clock hand.
    GameObject::Create("Hand", &container->transform())->transform().SetLocalPosition({0, 20, 0});
    watch->stopWatchHandContainer = container;
  }
  // Angles read from 0 to 360, so a quarter turn clockwise shows as 270 and not -90.
  float Angle() const { return container->transform().localEulerAngles().z; }
  StopwatchAnimatorController* watch = nullptr;
  GameObject* container = nullptr;
};

TEST_F(StopwatchTest, TheHandJumpsAQuarterTurnInEighteenFramesEveryInterval) {
  watch->startTickingOnStart = true;
  watch->gameObject().SetActive(true);
  Step();
  EXPECT_TRUE(watch->ticking);
  EXPECT_EQ(watch->handTransform->transform().localPosition(), Vector3(0, 20, 0));
  int still = 0;
  while (Angle() < 1e-3f && still < 200) {
    Step();
    ++still;
  }
  EXPECT_NEAR(still / 60.0f, 1.4f, 0.04f) << "the first jump after the interval";
  // The frame that ended the loop above had already moved the hand, so it counts as the first.
  int moving = 1;
  while (std::fabs(Angle() - 270) > 1e-3f && moving < 100) {
    Step();
    ++moving;
  }
  // 18 steps of 5 degrees; the first two come in the frame the wait ends (it resumes
  // before the end of that frame).
  EXPECT_EQ(moving, 17) << "90 degrees clockwise";
  // 30 frames are 0.5 s, well short of the 1.4 s interval, so no second jump can begin here.
  Step(30);
  EXPECT_NEAR(Angle(), 270, 1e-3f) << "then it rests until the next interval";
}

TEST_F(StopwatchTest, AStartWhileHiddenDoesNothingAndAlarmSwitchesOver) {
  watch->StartAlarm();
  EXPECT_FALSE(watch->alarming) << "hidden: the flags are kept";
  watch->gameObject().SetActive(true);
  watch->StartTicking();
  watch->StartAlarm();
  EXPECT_TRUE(watch->alarming);
  EXPECT_FALSE(watch->ticking);
  // The tilt is set by hand so that the upright angle below has to come from the alarm.
  container->transform().SetLocalEulerAngles({0, 0, 45});
  StepSeconds(1.5f);
  EXPECT_NEAR(Angle(), 0, 1e-3f) << "the alarm sets the hand upright each time";
}

TEST_F(StopwatchTest, ResetOnEnableRestoresTheAngleAndRestartsTheRunningAnimation) {
  watch->resetOnEnable = true;
  watch->startingAngle = 30;
  watch->gameObject().SetActive(true);
  watch->StartTicking();
  // 2 s cover the first jump at about 1.4 s, so the hand has left its starting angle before it is
  // hidden. On showing, the angle must return to 30 and the kept ticking flag must start the
  // animation again.
  StepSeconds(2);
  watch->gameObject().SetActive(false);
  watch->gameObject().SetActive(true);
  EXPECT_NEAR(Angle(), 30, 1e-3f);
  EXPECT_TRUE(watch->stopWatchAnimation.IsRunning()) << "ticking again";
}

}  // namespace
}  // namespace slamvik::testing
