// The match head-up display as its layout builds it in a match: parts found, clock, score
// words, scorer pop-ups, the throw-ready highlight, short names, options and pause.

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/animation/animator.h"
#include "engine/sdk/haptics.h"
#include "engine/storage/preference_store.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/presentation/pause_controller.h"
#include "src/presentation/settings_panel.h"
#include "src/profile/offline_profile_data.h"
#include "src/profile/user_profile.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

class MatchHud : public MatchTest {
 protected:
  MainUI* StartMatch(int gameType = 1) {
    LoadMatch(gameType);
    Step(1);
    ui = gc ? gc->mainUI.get() : nullptr;
    return ui;
  }
  GameObject* Child(const char* path) { return ui ? FindChild(ui->gameObject(), path) : nullptr; }
  static GameObject* FindChild(GameObject& root, std::string_view path) {
    Transform* t = &root.transform();
    while (t && !path.empty()) {
      auto slash = path.find('/');
      std::string_view name = path.substr(0, slash);
      Transform* found = nullptr;
      for (Transform* c : t->children())
        if (c->gameObject().name() == name) {
          found = c;
          break;
        }
      t = found;
      path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return t ? &t->gameObject() : nullptr;
  }
  std::string ScoreWords() const {
    auto* label = ui->scorePointsText->GetComponent<ui::Text>();
    return label ? label->text() : "";
  }
  MainUI* ui = nullptr;
};

// Every part the display names is found in its layout, so no widget is silently missing.
TEST_F(MatchHud, TheLayoutBuildsTheDisplayWithEveryPartFound) {
  ASSERT_NE(StartMatch(), nullptr);
  EXPECT_TRUE(ui::UiLayout::lastErrors().empty()) << ::testing::PrintToString(ui::UiLayout::lastErrors());
  EXPECT_EQ(ui->gameObject().name(), "MainUI");
  std::apply(
      [&](const auto&... ref) {
        auto set = [&](const auto& r) {
          const auto& member = ui->*(r.member);
          if constexpr (requires { member.size(); }) {
            EXPECT_EQ(member.size(), 3u) << r.key;
            for (const auto& each : member) EXPECT_TRUE(each) << r.key;
          } else {
            EXPECT_TRUE(member) << r.key;
          }
        };
        (set(ref), ...);
      },
      MainUI::LayoutRefs());
  for (const char* path :
       {"settingsPanel/settingsPanel/GaugeButton", "settingsPanel/settingsPanel/ConcedeButton",
        "settingsPanel/settingsPanel/CloseButton", "settingsPanel/concedePanel/ConfirmButton",
        "settingsPanel/concedePanel/CancelButton", "PausePanel/ResumeButton", "PausePanel/QuitButton",
        "gameplayPanel/QuickSB", "gameplayPanel/ArcadeSB", "gameplayPanel/OptionsButton", "gameplayPanel/PauseButton"})
    EXPECT_NE(Child(path), nullptr) << path;
  EXPECT_EQ(ui->settingsPanelScript->gaugeSprites.size(), 2u);
  EXPECT_EQ(ui->countdownSeconds, 5);
  EXPECT_EQ(ui->aspectRatioSplit, 0.56f);
  EXPECT_NEAR(ui->aspectRatio, 720.0f / 1280.0f, 1e-4f);
  EXPECT_FALSE(ui->wideAspect) << "0.5625 is not below 0.56";
}

// The clock follows the match and takes the last-seconds colour at 00:05, for good.
TEST_F(MatchHud, TheClockTurnsItsLastSecondsColourAtFiveAndKeepsIt) {
  ASSERT_NE(StartMatch(), nullptr);
  ASSERT_TRUE(StepToState(GameState::Playing));
  ui->gameplayPanel->SetActive(true);
  struct Case {
    float left;
    const char* text;
    bool lastColour;
  };
  for (const Case& c : {Case{65.4f, "01:05", false}, Case{59.9f, "00:59", false}, Case{6.5f, "00:06", false},
                        Case{5.9f, "00:05", true}, Case{30.0f, "00:30", true}}) {
    gc->_currentGameTime = c.left;
    Step(1);
    EXPECT_EQ(ui->clockText->text(), c.text) << c.left;
    EXPECT_EQ(ui->clockText->color(), c.lastColour ? ui->lastSecondColour : ui->clockTextColour) << c.left;
  }
  EXPECT_TRUE(ui->lastSeconds);
}

// The count-in label bounces from 1.3 times its size back to it on every change.
TEST_F(MatchHud, EveryCountInChangeBouncesTheLabel) {
  ASSERT_NE(StartMatch(), nullptr);
  Transform& label = ui->countInTimer->transform();
  const Vector3 size = label.localScale();
  ui->UpdateCountInUI(3);
  EXPECT_EQ(ui->countInTimer->text(), "3");
  EXPECT_NEAR(label.localScale().x, size.x * 1.3f, 1e-4f);
  Step(12);  // 0.2 s
  EXPECT_NEAR(label.localScale().x, size.x, 1e-4f);
  ui->UpdateCountInUI(0);
  EXPECT_EQ(ui->countInTimer->text(), "Play!");
  Step(61);
  EXPECT_EQ(ui->countInTimer->text(), "") << "cleared a second later";
}

// Score words: a drawn "Points" names the score, a dunk draws from its own list, other values
// keep the last text, and none are shown once the clock has run out.
TEST_F(MatchHud, ScoreWordsNameTheBasketAndAreHiddenTwoSecondsLater) {
  ASSERT_NE(StartMatch(), nullptr);
  ASSERT_TRUE(StepToState(GameState::Playing));
  ui->threePointerText = {"Points"};
  ui->ShowScorePointsText(3, false);
  EXPECT_TRUE(ui->scorePointsText->activeSelf());
  EXPECT_EQ(ScoreWords(), "3 Points");
  ui->twoPointerText = {"Wild shot!"};
  ui->ShowScorePointsText(2, false);
  EXPECT_EQ(ScoreWords(), "Wild shot!");
  ui->ShowScorePointsText(1, false);
  EXPECT_EQ(ScoreWords(), "Wild shot!") << "a value without a list keeps the previous words";
  ui->dunkText = {"Kaboom!"};
  ui->ShowScorePointsText(2, true);
  EXPECT_EQ(ScoreWords(), "Kaboom!");
  // Hidden 2 s later on real time, also while the match is paused.
  Time::SetTimeScale(0);
  Step(119);
  EXPECT_TRUE(ui->scorePointsText->activeSelf());
  Step(2);
  EXPECT_FALSE(ui->scorePointsText->activeSelf());
  Time::SetTimeScale(1);

  gc->_currentGameTime = 0;
  ui->ShowScorePointsText(3, false);
  EXPECT_FALSE(ui->scorePointsText->activeSelf()) << "a buzzer-beater basket gets no words";
}

// The scorer pop-up of the scoring side shows "+ points" at full opacity, slides to 0, holds,
// rises to 40, and both pop-ups go 3.5 s after the basket: on real time, so also at time scale 0.
TEST_F(MatchHud, TheScorerPopUpRunsItsTimelineOnRealTime) {
  ASSERT_NE(StartMatch(), nullptr);
  ASSERT_TRUE(StepToState(GameState::Playing));
  GameObject* left = ui->leftScoringPlayerFaceObj;
  GameObject* right = ui->rightScoringPlayerFaceObj;
  right->SetActive(true);
  Time::SetTimeScale(0);
  ui->LoadPlayerFaceIconsToScoreBoard(InPlayTeam::Right, 3);
  EXPECT_TRUE(left->activeSelf()) << "the user's team, on the left, scored";
  EXPECT_EQ(ui->leftScoringPlayer_ScoreLabel->text(), "+ 3");
  EXPECT_EQ(ui->leftScoringPlayerCanvasGroup->alpha(), 1);
  Step(40);  // 0.67 s: past the 0.5 s slide
  EXPECT_NEAR(left->transform().localPosition().y, 0, 1e-3f);
  Step(40);  // 1.33 s: within the hold
  EXPECT_NEAR(left->transform().localPosition().y, 0, 1e-3f);
  Step(110);  // 3.17 s: past the 1.5 s rise
  EXPECT_NEAR(left->transform().localPosition().y, MainUI::PopUpRiseHeight, 1e-3f);
  EXPECT_TRUE(left->activeSelf());
  Step(25);  // 3.58 s
  EXPECT_FALSE(left->activeSelf());
  EXPECT_FALSE(right->activeSelf()) << "both pop-ups go";
  Time::SetTimeScale(1);

  ui->LoadPlayerFaceIconsToScoreBoard(InPlayTeam::None, 2);
  EXPECT_FALSE(left->activeSelf() || right->activeSelf()) << "None shows nothing";
  ui->LoadPlayerFaceIconsToScoreBoard(InPlayTeam::Left, 2);
  EXPECT_TRUE(right->activeSelf());
  EXPECT_EQ(ui->rightScoringPlayer_ScoreLabel->text(), "+ 2");
}

// The highlight plays once per cool-down: the match controller clears the flag while the
// cool-down runs, and only then can it play again. Only the user's side pulses and shows the
// ready image.
TEST_F(MatchHud, TheThrowReadyHighlightPlaysOncePerCoolDown) {
  ASSERT_NE(StartMatch(), nullptr);
  Haptics& haptics = Haptics::Current();
  const size_t pulsesBefore = haptics.pulses().size();
  gc->userPlayerCanThrow = true;
  gc->aiPlayerCanThrow = true;
  ui->animateThePlayerIcon = ui->animateTheAIIcon = false;
  ui->HighlightCanThrowIcon();
  ui->HighlightCanThrowIcon();
  EXPECT_EQ(haptics.pulses().size(), pulsesBefore + 1);
  EXPECT_TRUE(ui->throwReadyImg->activeSelf());
  EXPECT_EQ(ui->ballInnerImage->color(), Color::white());
  EXPECT_TRUE(ValueTweens::IsTweening(&ui->throwCoolTimerBarForPlayerIcon->gameObject()));
  EXPECT_TRUE(ValueTweens::IsTweening(&ui->throwCoolTimerBarForAIIcon->gameObject()));
  ui->UpdateScoreUI();
  EXPECT_FALSE(ui->throwReadyImg->activeSelf());
  EXPECT_EQ(ui->ballInnerImage->color(), ui->ballInnerUnreadyColor);
  ui->animateThePlayerIcon = false;  // a cool-down ran
  ui->HighlightCanThrowIcon();
  EXPECT_EQ(haptics.pulses().size(), pulsesBefore + 2);
}

TEST_F(MatchHud, ShortNamesAreThreeCapitalsAndAnEmptyOpponentKeepsTheLayoutText) {
  struct Case {
    const char* name;
    const char* shown;
  };
  for (const Case& c : {Case{"User_123", "USE"}, Case{"ab", "AB"}, Case{"Zed", "ZED"}, Case{"", ""}})
    EXPECT_EQ(MainUI::ShortName(c.name), c.shown) << c.name;

  LoadMatch();
  holder->ProfileData->userProfile->userName = "marta";
  holder->ProfileData->opponentUsername = "";
  Step(1);
  ui = gc->mainUI;
  EXPECT_EQ(ui->leftTeamName->text(), "MAR");
  EXPECT_EQ(ui->rightTeamName->text(), "CPU") << "the layout's own text";
}

// The options button shows the options panel alone; the gauge switch flips the stored value
// twice back to where it was; closing brings back the match panels.
TEST_F(MatchHud, OptionsSwitchTheGaugeAndCloseBackToTheMatch) {
  Preferences::SetInt(SettingsPanel::GaugeSelectionKey, 0);
  ASSERT_NE(StartMatch(), nullptr);
  SettingsPanel* options = ui->settingsPanelScript;
  ui->gameplayPanel->SetActive(true);
  Child("gameplayPanel/OptionsButton")->GetComponent<ui::Button>()->onClick.Invoke();
  EXPECT_TRUE(ui->settingsPanel->activeSelf());
  EXPECT_FALSE(ui->gameplayPanel->activeSelf());
  auto* gauge = Child("settingsPanel/settingsPanel/GaugeButton")->GetComponent<ui::Button>();
  gauge->onClick.Invoke();
  EXPECT_TRUE(ui->isOnTopGaugeSelected);
  EXPECT_EQ(Preferences::GetInt(SettingsPanel::GaugeSelectionKey), 1);
  EXPECT_EQ(options->gaugeIcon->sprite(), options->gaugeSprites[1]);
  gauge->onClick.Invoke();
  EXPECT_FALSE(ui->isOnTopGaugeSelected);
  EXPECT_EQ(Preferences::GetInt(SettingsPanel::GaugeSelectionKey), 0);
  EXPECT_EQ(options->gaugeIcon->sprite(), options->gaugeSprites[0]);
  Child("settingsPanel/settingsPanel/CloseButton")->GetComponent<ui::Button>()->onClick.Invoke();
  EXPECT_FALSE(ui->settingsPanel->activeSelf());
  EXPECT_TRUE(ui->gameplayPanel->activeSelf());
  EXPECT_TRUE(ui->inputPanel->activeSelf());
}

// Pause from the HUD's own button with one or both scoreboards shown: resume brings back only
// what it hid, quit leaves them hidden and leaves for the menu.
TEST_F(MatchHud, PauseResumeAndQuitWithOneOrTwoScoreboards) {
  for (bool arcadeShown : {false, true}) {
    ASSERT_NE(StartMatch(), nullptr);
    ui->gameplayPanel->SetActive(true);
    GameObject* quick = Child("gameplayPanel/QuickSB");
    GameObject* arcade = Child("gameplayPanel/ArcadeSB");
    arcade->SetActive(arcadeShown);
    GameObject* pause = Child("PausePanel");
    Child("gameplayPanel/PauseButton")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_TRUE(pause->activeSelf()) << arcadeShown;
    EXPECT_EQ(Time::timeScale(), 0) << arcadeShown;
    EXPECT_FALSE(quick->activeSelf() || arcade->activeSelf()) << arcadeShown;
    EXPECT_FALSE(ui->throwButton->GetComponent<ui::Button>()->interactable()) << arcadeShown;
    Child("PausePanel/ResumeButton")->GetComponent<ui::Button>()->onClick.Invoke();
    EXPECT_FALSE(pause->activeSelf()) << arcadeShown;
    EXPECT_EQ(Time::timeScale(), 1) << arcadeShown;
    EXPECT_TRUE(quick->activeSelf()) << arcadeShown;
    EXPECT_EQ(arcade->activeSelf(), arcadeShown);
    EXPECT_TRUE(ui->throwButton->GetComponent<ui::Button>()->interactable()) << arcadeShown;

    Child("gameplayPanel/PauseButton")->GetComponent<ui::Button>()->onClick.Invoke();
    pause->GetComponent<PauseController>()->onQuitButtonPressed();
    EXPECT_FALSE(quick->activeSelf() || arcade->activeSelf()) << arcadeShown;
    EXPECT_EQ(Time::timeScale(), 1) << arcadeShown;
    // The button also leaves the match (at once here, outside a frame).
    Child("PausePanel/QuitButton")->GetComponent<ui::Button>()->onClick.Invoke();
    Step(1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), MenuSceneName) << arcadeShown;
  }
}

}  // namespace
}  // namespace slamvik::testing
