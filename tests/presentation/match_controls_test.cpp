// The match's clock text, options panel (gauge position) and pause, without a match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/presentation/main_ui.h"
#include "src/presentation/pause_controller.h"
#include "src/presentation/settings_panel.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

using MatchControls = RuntimeTest;

// Checks three pieces of the match's controls on hand-built objects: the clock's text, the
// settings panel and the pause panel. The gauge choice travels through the stored preferences, so
// those tests write a value, let the panel read it, and then compare both the icon and what was
// written back. The pause tests work through activation: turning the panel's object on pauses, and
// its resume or quit button undoes that in different ways. Both fixtures wire by hand the
// references that the components need before they are used.
TEST_F(MatchControls, TheClockReadsMinutesAndSecondsRoundedDown) {
  struct Case {
    float seconds;
    const char* text;
  };
  // 65.4 s is one minute and 5.4 s, cut to 01:05, and 59.9 s must not round up to a full minute.
  // Time below zero reads as 00:00.
  for (const Case& c : {Case{65.4f, "01:05"}, Case{59.9f, "00:59"}, Case{5.0f, "00:05"}, Case{0.4f, "00:00"},
                        Case{-2.0f, "00:00"}, Case{600.0f, "10:00"}})
    EXPECT_EQ(MainUI::ClockText(c.seconds), c.text) << c.seconds;
}

class GaugeSwitch : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto* go = GameObject::Create("SettingsPanel");
    panel = go->AddComponent<SettingsPanel>();
    panel->gaugeIcon =
        ui::RectTransform::Create("GaugeButton", &go->transform()).gameObject().AddComponent<ui::Image>();
    // The order matters, as the gauge value is the index into this list: 0 picks the first sprite
    // and 1 the second. Each is its own object, so comparing pointers tells them apart.
    for (const char* name : {"Below", "OnTop"})
      panel->gaugeSprites.push_back(
          Sprite::FromTexture(std::make_shared<Texture>(engine::Image(4, 4, Rgba8{255, 255, 255, 255})), name));
  }
  SettingsPanel* panel = nullptr;
};

// Switching twice restores the first sprite and the stored value; a stored value other than
// 0 or 1 reads as below.
TEST_F(GaugeSwitch, SwitchingTwiceRestoresTheFirstPositionAndOddValuesReadAsBelow) {
  struct Case {
    int stored, readAs;
  };
  // A stored 7 reads as 0, so the first switch writes 1 - 0 = 1 and the second writes 0. The odd
  // value is not brought back.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{7, 0}, Case{-1, 0}}) {
    Preferences::SetInt(SettingsPanel::GaugeSelectionKey, c.stored);
    panel->CheckGaugeSelection();
    EXPECT_EQ(panel->isGaugeOnTop, c.readAs) << c.stored;
    EXPECT_EQ(panel->gaugeIcon->sprite(), panel->gaugeSprites[static_cast<size_t>(c.readAs)]) << c.stored;
    panel->SwitchGaugePosition();
    EXPECT_EQ(Preferences::GetInt(SettingsPanel::GaugeSelectionKey), 1 - c.readAs) << c.stored;
    panel->SwitchGaugePosition();
    EXPECT_EQ(Preferences::GetInt(SettingsPanel::GaugeSelectionKey), c.readAs) << c.stored;
    EXPECT_EQ(panel->gaugeIcon->sprite(), panel->gaugeSprites[static_cast<size_t>(c.readAs)]) << c.stored;
  }
}

TEST_F(GaugeSwitch, ConcedeSwapsThePagesAndCancelSwapsThemBack) {
  panel->settingsPanel = GameObject::Create("settingsPanel");
  panel->concedePanel = GameObject::Create("concedePanel");
  // Hidden by hand to match the panel's opening state; otherwise the swap to this page would prove
  // nothing.
  panel->concedePanel->SetActive(false);
  panel->ConcedeGame();
  EXPECT_FALSE(panel->settingsPanel->activeSelf());
  EXPECT_TRUE(panel->concedePanel->activeSelf());
  panel->CancelQuitGame();
  EXPECT_TRUE(panel->settingsPanel->activeSelf());
  EXPECT_FALSE(panel->concedePanel->activeSelf());
}

class Pause : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    arcade = GameObject::Create("ArcadeSB");
    quick = GameObject::Create("QuickSB");
    throwButton = ui::RectTransform::Create("throwButton").gameObject().AddComponent<ui::Button>();
    GameObject* go = GameObject::Create("PausePanel");
    // Activating this object is what pauses, so it has to start inactive, and its references are
    // set before a test turns it on.
    go->SetActive(false);
    pause = go->AddComponent<PauseController>();
    pause->ArcadeSB = arcade;
    pause->QuickSB = quick;
    pause->Inputs = {throwButton};
    // Keeps each change in order, so a test can see a missing or doubled notice as well as a wrong
    // one.
    connection = PauseController::OnPauseChanged.Subscribe([this](bool paused) { raised.push_back(paused); });
  }
  GameObject *arcade = nullptr, *quick = nullptr;
  ui::Button* throwButton = nullptr;
  PauseController* pause = nullptr;
  std::vector<bool> raised;
  ScopedConnection connection;
};

// Pausing with only one scoreboard shown brings back only that one.
TEST_F(Pause, ResumeRestoresTimeButtonsAndOnlyTheScoreboardsItHid) {
  // Hidden before the pause, so resuming must leave it hidden. Showing both scoreboards again
  // would fail the test.
  arcade->SetActive(false);
  // Half speed instead of 1 shows that resuming restores the saved scale and doesn't just set full
  // speed.
  Time::SetTimeScale(0.5f);
  pause->gameObject().SetActive(true);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(throwButton->interactable());
  EXPECT_FALSE(quick->activeSelf());
  // These flags remember which scoreboards the pause hid, and resuming goes by them.
  EXPECT_TRUE(pause->Quick);
  EXPECT_FALSE(pause->Arcade);
  pause->onResumeButtonPressed();
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_TRUE(throwButton->interactable());
  EXPECT_TRUE(quick->activeSelf());
  EXPECT_FALSE(arcade->activeSelf());
  EXPECT_FALSE(pause->gameObject().activeSelf());
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(Pause, QuitLeavesBothScoreboardsHiddenAtFullSpeed) {
  pause->gameObject().SetActive(true);
  EXPECT_FALSE(arcade->activeSelf());
  EXPECT_FALSE(quick->activeSelf());
  pause->onQuitButtonPressed();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(arcade->activeSelf());
  EXPECT_FALSE(quick->activeSelf());
  // Quitting clears the flags without showing the scoreboards, so nothing is left over to bring
  // back later.
  EXPECT_FALSE(pause->Arcade || pause->Quick);
  EXPECT_TRUE(throwButton->interactable());
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace slamvik::testing
