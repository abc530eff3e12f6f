/*
 * Checks that stored device choices turn into engine settings and that changes are stored again. A
 * typical test writes a preference, creates the component on a new game object, steps the runtime
 * so that it starts, and then reads both the engine setting and the preference. The order matters,
 * because a value stored after the start is not what the component began with. Quality, the
 * physics step, haptics and the list of opened addresses are reached through static calls, so
 * tests set or clear what they depend on. The frame rate text and the slider's decibels are plain
 * calculations checked directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/device/device_info.h"
#include "engine/device/quality_settings.h"
#include "engine/sdk/haptics.h"
#include "engine/storage/preference_store.h"
#include "src/shell/current_device.h"
#include "src/shell/quality_settings_controller.h"
#include "src/shell/settings/frame_rate_calculate.h"
#include "src/shell/settings/settings_controller.h"
#include "src/shell/settings/terms_conditions_panel.h"
#include "src/shell/taptic_manager.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

using Q = QualitySettingsController;

class DeviceSettingsTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    QualitySettings::SetNames({"Low", "Medium", "High"});
    QualitySettings::SetLevel(2);  // not the level a first start chooses
  }
  // Names and level belong to the engine and not to an object of the test, so they are put back by
  // hand for whatever runs next.
  void TearDown() override {
    QualitySettings::SetNames({"Low", "Medium", "High"});
    QualitySettings::SetLevel(0);
    RuntimeTest::TearDown();
  }
  // Store any preferences before calling this, because the step runs the controller's Start, which
  // reads them.
  Q* Controller() {
    auto* q = GameObject::Create("Quality")->AddComponent<Q>();
    Step();  // its Start
    return q;
  }
};

TEST_F(DeviceSettingsTest, AFirstStartTakesTheLowestQualityAndHapticsOff) {
  // Haptics are stored as on and the quality key is left out. The missing key makes this a first
  // start, and the 0 read below shows that the stored 1 was overwritten.
  Preferences::SetInt(Q::HapticsKey, 1);
  Q* q = Controller();
  EXPECT_EQ(QualitySettings::level(), 0);
  EXPECT_EQ(q->currentQualityLevel, 0);
  EXPECT_EQ(Preferences::GetInt(Q::QualityKey, -1), 0);
  EXPECT_EQ(Preferences::GetInt(Q::HapticsKey, -1), 0);
  EXPECT_EQ(q->targetFrameRate, 30);
  EXPECT_EQ(Application::targetFrameRate(), Q::ApplicationFrameRate);
}

TEST_F(DeviceSettingsTest, AStoredLevelBeyondTheLevelsIsClampedToTheLast) {
  // Three names give levels 0 to 2, so 5 becomes 2, and the corrected level is written back over
  // the stored one.
  Preferences::SetInt(Q::QualityKey, 5);
  Q* q = Controller();
  EXPECT_EQ(QualitySettings::level(), 2);
  EXPECT_EQ(Preferences::GetInt(Q::QualityKey), 2);
  q->ApplyChanges(9);
  EXPECT_EQ(q->currentQualityLevel, 2) << "the lighter apply clamps too";
  q->ApplyChanges(-4);
  EXPECT_EQ(q->currentQualityLevel, 0) << "and has a floor";
  EXPECT_EQ(QualitySettings::level(), 0);
  q->SetQualityLevel(-1);
  EXPECT_EQ(Preferences::GetInt(Q::QualityKey), 0);
}

TEST_F(DeviceSettingsTest, FrameRatesFollowTheLevelLists) {
  Q* q = Controller();
  q->enable60fpsForQualityLevels = {1, 2, 3};
  q->enable120fpsForQualityLevels = {3};
  // Level 3 is in both lists and the higher rate wins; level 0 is in neither and gets 30.
  const std::pair<int, int> cases[] = {{0, 30}, {1, 60}, {2, 60}, {3, 120}};
  for (auto [level, fps] : cases) EXPECT_EQ(q->FrameRateFor(level), fps) << level;
  q->SetTargetFrameRate(3);
  EXPECT_EQ(Preferences::GetInt(Q::FrameRateKey), 120);
  // The rate stays at 120 here and does not drop to the 30 that a level outside the lists gets
  // from FrameRateFor.
  q->SetTargetFrameRate(9);
  EXPECT_EQ(q->targetFrameRate, 120) << "an unknown choice keeps the rate";
}

TEST_F(DeviceSettingsTest, PhysicsRatesChangeTheStepOnlyForAKnownChoice) {
  Q* q = Controller();
  const float before = Time::fixedDeltaTime();
  // The unknown choice is tried twice, before any rate is set and after. The first must leave the
  // engine's own step, the second the step of 1 / 75 second that choice 2 set.
  q->SetPhysicsRate(7);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), before) << "no rate chosen yet: the step stays";
  q->SetPhysicsRate(2);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 1.0f / 75.0f);
  q->SetPhysicsRate(7);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 1.0f / 75.0f);
  EXPECT_EQ(q->targetPhysicsRate, 75);
}

TEST_F(DeviceSettingsTest, TheDeviceAppliesTheStoredQualityOnALaterStart) {
  // The fixture left the level at 2 and a first start would choose 0, so a level of 1 can only
  // come from the store.
  Preferences::SetInt(Q::QualityKey, 1);
  CurrentDevice* device = CurrentDevice::Current();
  Step();
  EXPECT_EQ(QualitySettings::level(), 1);
  // The processor's score is its frequency times its count, so 2000 MHz with 4 processors would
  // score 8000. The overall score is the mean of the three.
  EXPECT_EQ(device->cpuScore, Device::processorFrequencyMHz() * Device::processorCount());
  EXPECT_EQ(device->overallScore, (device->memScore + device->cpuScore + device->gpuScore) / 3);
  EXPECT_TRUE(device->CheckMinimumRequirements({}));
}

TEST_F(DeviceSettingsTest, TheHapticsSwitchIsRestoredAndStoredWithOrWithoutTheQualityController) {
  struct Case {
    bool stored;
    bool withController;
  };
  for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    Preferences::SetInt(Q::HapticsKey, c.stored ? 1 : 0);
    auto* taptic = GameObject::Create("TapticManager")->AddComponent<TapticManager>();
    Step();
    EXPECT_EQ(Haptics::Current().enabled(), c.stored);
    // No step follows before the switch is flipped, so the controller's Start has not run. On a
    // first start it would store haptics as off, and the key would no longer show what the switch
    // did.
    if (c.withController) GameObject::Create("Quality")->AddComponent<Q>();
    taptic->VibrationOnOff();
    EXPECT_EQ(Haptics::Current().enabled(), !c.stored);
    EXPECT_EQ(Preferences::GetInt(Q::HapticsKey), c.stored ? 0 : 1) << c.withController;
    Destroy(&taptic->gameObject());
    // Both objects go, with a step to finish their removal, so that the next round does not meet
    // this round's manager or controller.
    if (Q* q = Q::Current()) Destroy(&q->gameObject());
    Step();
  }
}

TEST_F(DeviceSettingsTest, TheNewestTapticManagerReplacesTheOlder) {
  // A Ref reads as empty once its object is destroyed, which a raw pointer could not show.
  Ref<GameObject> firstObject = GameObject::Create("A");
  firstObject->AddComponent<TapticManager>();
  auto* second = GameObject::Create("B")->AddComponent<TapticManager>();
  Step();
  EXPECT_EQ(TapticManager::Current(), second);
  EXPECT_FALSE(firstObject);
}

TEST_F(DeviceSettingsTest, TheFrameRateReadout) {
  // The argument is seconds per frame: 1/60 reads 60, and 0.5 reads 2, padded to two digits. Zero
  // reads 00 where a plain division would have no finite result.
  EXPECT_EQ(FrameRateCalculate::Readout(1.0f / 60.0f), "Frame Rate: 60");
  EXPECT_EQ(FrameRateCalculate::Readout(0.5f), "Frame Rate: 02");
  EXPECT_EQ(FrameRateCalculate::Readout(0), "Frame Rate: 00");
  auto* readout = GameObject::Create("Rate")->AddComponent<FrameRateCalculate>();
  Step(200);
  EXPECT_NEAR(readout->deltaTime, 1.0f / 60.0f, 1e-5f);
}

TEST_F(DeviceSettingsTest, TheOlderSlidersUseFortyDecibelsADecade) {
  // 40 times log10(0.5) is -12.04. Zero has no logarithm, so it takes the floor of -80, and a full
  // slider is 0.
  EXPECT_NEAR(SettingsController::SliderDecibels(0.5f), -12.04f, 0.01f);
  EXPECT_EQ(SettingsController::SliderDecibels(0), -80.0f);
  EXPECT_EQ(SettingsController::SliderDecibels(1), 0.0f);
}

TEST_F(DeviceSettingsTest, TermsOpenTheirAddressesAndAcceptanceIsStored) {
  // The list outlives a test, and the comparison below wants exactly these two addresses in the
  // order of the presses.
  Device::ClearOpenedURLs();
  GameObject* context = GameObject::Create("Context");
  auto* terms = GameObject::Create("Terms")->AddComponent<TermsConditionsPanel>();
  terms->contextPanel = context;
  terms->TermsButton();
  terms->PrivacyPolicyButton();
  EXPECT_EQ(Device::openedURLs(), (std::vector<std::string>{terms->termsURL, terms->privacyURL}));
  terms->AcceptTermsAndConditions();
  EXPECT_EQ(Preferences::GetInt(TermsConditionsPanel::AcceptedKey), 1);
  EXPECT_FALSE(context->activeSelf());
}

}  // namespace
}  // namespace slamvik::testing
