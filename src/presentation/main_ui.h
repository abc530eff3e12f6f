#pragma once
// The match head-up display, one per match scene, built from the layout "UI/Match/HUD" (root
// "MainUI"): the clock, count-in, scores, short names and faces, the words that greet a
// basket and the scorer pop-ups, the throw cool-down bars, the on-screen buttons with the two
// power gauges the motor fills, and the options and pause panels. The match controller
// drives it by direct calls and it reads the controller each frame for the clock and bars.
// Widgets are found by the layout's paths; any not there is skipped.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/raw_image.h"
#include "src/profile/match_types.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace engine {
class Animator;
class Camera;
class Texture;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace slamvik {

class PiPBanner;
class SettingsPanel;

class MainUI final : public SingleInstance<MainUI> {
 public:
  // Ready before the match controller wakes in the same scene.
  static constexpr int ExecutionOrder = -10;
  static constexpr const char* LayoutPath = "UI/Match/HUD";
  // Ends a scorer pop-up's timeline, hiding both: 2 s after its 1 s hold.
  static constexpr float PopUpSlideSeconds = 0.5f, PopUpHoldSeconds = 1, PopUpRiseSeconds = 1.5f,
                         PopUpHideAfterHoldSeconds = 2, PopUpRiseHeight = 40;
  static constexpr float ScoreWordsSeconds = 2;

  MainUI();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Redraws the clock and the throw cool-down bars from the match controller.
  void Update() override;

  // "mm:ss" of the seconds left, each part at least two digits (65.4 s reads 01:05).
  static std::string ClockText(float secondsLeft);
  // A score as the boards show it: two digits at least ("07").
  static std::string ScoreText(int score);
  // A name's first three letters in upper case when it is longer than two (User_123: USE).
  static std::string ShortName(const std::string& name);

  // Hides the four panels, then shows or hides the gameplay and input panels.
  void ActivateGameplayUI(bool active);
  // Hides all panels, then shows or hides the options panel.
  void ActivateSettingsUI(bool active);
  // Ends a running tournament round's carrier and loads "Menu" directly.
  static void BTN_ReturnToMenu();
  // Hides the match panels, records the result, fills the end panel and shows or hides it.
  void ActivateGameEndUI(bool active);
  // Has the match record its result; a second call records nothing.
  void RewardCoinsXP();
  // The end panel: the final score, each side's name, counters and rating, both teams (faces
  // once per match), their emblems, the flags and the court's emblem. Parts not in the
  // layout, and missing pictures, are skipped.
  void FillOutEndPanelDetails();
  // Shows the input and gameplay panels for league, tournament and championship matches.
  void CheckAndEnableInputButtons();
  void DeactivateAllUI();
  void DisableThrowReadyText();
  // The end panel's hand-over: the post-match scene learns how long the panel was open (500
  // after the away-time penalty), then it loads through the overlay.
  void GameEnd_Retry(float rematchTimeout);
  // "07  -  12": both scores with two digits.
  static std::string EndScoreText(int userScore, int opponentScore);
  // Once per cool-down and side, while that side may throw.
  void HighlightCanThrowIcon();
  void SetBuzzerBeaterActive(bool active);
  void SetSuddenDeathActive(bool active);
  void SetTimerActive(bool active);
  // Opens or closes the picture-in-picture view; the banner goes live on each change.
  void ShowPiPView(bool show, bool facingLeft);
  // The scorer's face with "+ " and the points on the scoring side of the scoreboard (`Right`
  // means the user's team, on the left, scored).
  void LoadPlayerFaceIconsToScoreBoard(InPlayTeam inPlayTeam, int scorePoints);
  // The words of a basket ("3 Points", "Kaboom!"); none once the clock has run out.
  void ShowScorePointsText(int score, bool isDunk);
  // "Sudden Death" above 3 in sudden death, else the number; "Play!" at 0, cleared 1 s later.
  void UpdateCountInUI(int time);
  // Both scores with two digits; resets the throw-ready marker.
  void UpdateScoreUI();

  // Panels.
  Ref<GameObject> gameplayPanel, settingsPanel, emotePanel, inputPanel, gameEndPanel;
  Ref<Animator> inputPanelAnimator;
  Ref<SettingsPanel> settingsPanelScript;

  // Clock: shown only in timed matches; white, then the last-seconds colour for good from
  // `countdownSeconds` on.
  Ref<GameObject> clockObject;
  Ref<ui::Text> clockText;
  Color clockTextColour{1, 1, 1, 1};
  Color lastSecondColour{1, 0.2f, 0.2f, 1};
  float countdownSeconds = 5;
  bool lastSeconds = false;

  // Count-in and modes.
  Ref<ui::Text> countInTimer;
  Ref<GameObject> suddenDeathObject;
  Ref<ui::Image> buzzerBeater;

  // Scores, names, flags and the scoreboard faces (the drawers' objects, one per team slot).
  Ref<ui::Text> leftTeamScore, rightTeamScore, leftTeamName, rightTeamName;
  Ref<ui::Image> leftTeamFlag, rightTeamFlag;
  std::vector<Ref<GameObject>> leftPlayersFaceObj, rightPlayersFaceObj;
  std::vector<Ref<GameObject>> leftPlayersFaceIcons, rightPlayersFaceIcons;

  // Scorer pop-ups, one set per side.
  Ref<GameObject> leftScoringPlayerFaceObj, rightScoringPlayerFaceObj;
  Ref<GameObject> leftScoringPlayerFaceIcons, rightScoringPlayerFaceIcons;
  Ref<ui::Text> leftScoringPlayer_ScoreLabel, rightScoringPlayer_ScoreLabel;
  Ref<ui::CanvasGroup> leftScoringPlayerCanvasGroup, rightScoringPlayerCanvasGroup;

  // Score words, drawn uniformly from the list of the basket's kind.
  Ref<GameObject> scorePointsText;
  std::vector<std::string> dunkText{"Bingo",     "Kaboom!",        "Smashed it",     "Woooooahhhh",
                                    "Slam dunk", "Boomshakalaka!", "Slamma jammas!", "Posterizin"};
  std::vector<std::string> twoPointerText{"Points", "Bravo!",     "Great",           "Points",
                                          "Whooo",  "Wild shot!", "Air mail special"};
  std::vector<std::string> threePointerText{"Points", "From Downtown!",     "Great",    "Points",
                                            "Whooo",  "From no mans land!", "Ding dong"};
  std::string tempScoreText = " Points";

  // Throw cool-down (fills 0 to 1) and the ready highlight.
  Ref<ui::Image> throwCoolTimerBarForPlayerFiller, throwCoolTimerBarForAIFiller,
      throwCoolTimerBarForPlayerFillerOnButton;
  Ref<ui::Image> throwCoolTimerBarForPlayerIcon, throwCoolTimerBarForAIIcon;
  Ref<ui::Image> ballInnerImage;
  Color ballInnerUnreadyColor{0.45f, 0.45f, 0.5f, 1};
  Ref<GameObject> throwReadyImg, throwButton, throwTextObj;
  bool animateThePlayerIcon = false;
  bool animateTheAIIcon = false;

  // Power gauges, filled and placed by the player's motor: the dial above the head
  // (powerFiller) or the bar below (powerFiller_Bottom), each with its charge fill, good window
  // and perfect line.
  Ref<GameObject> powerFiller, powerFiller_Bottom;
  Ref<ui::Image> powerFillBarBg, powerFillBarBg_Bottom;
  Ref<ui::Image> powerFillBar, powerFillBar_Bottom;
  Ref<ui::Image> powerFillBarGoodShootGauge, powerFillBarGoodShootGauge_Bottom;
  Ref<ui::Image> powerFillBar_PerfectLine, powerFillBar_PerfectLine_Bottom;
  Ref<GameObject> powerFillBar_SineGlow, powerFillBar_BottomSineGlow;
  Ref<Camera> mainGameCam;  // places the gauge; the scene's main camera when not set
  bool isOnTopGaugeSelected = false;

  // Tutorial hints.
  Ref<GameObject> leftButton, rightButton;
  // The tutorial's throw control, the hand that points at it with its label, the labels over
  // the movement buttons and the ring that asks for the release.
  Ref<GameObject> upButton, upButtonHint;
  Ref<ui::Text> upButtonHintLabel;
  Ref<GameObject> leftButtonHintLabel, rightButtonHintLabel;
  Ref<GameObject> ReleaseHintObj;

  // Screen shape.
  float aspectRatio = 0;
  bool wideAspect = false;
  float aspectRatioSplit = 0.56f;

  Ref<GameObject> pipView;
  bool pipFacingLeft = false;
  Ref<PiPBanner> pipBanner;
  Ref<ui::RawImage> pipImage;  // shows the picture-in-picture camera's texture
  // The picture-in-picture camera draws into this texture.
  void SetPiPTexture(std::shared_ptr<const Texture> texture);

  // End panel. The counters are written by the match controller when the match is decided.
  static constexpr float TwoPlayerViewScale = 1.1f, TwoPlayerViewRaise = 0.1f;
  static constexpr float OnePlayerViewScale = 1.2f, OnePlayerViewRaise = 25;
  bool gameEndPanelOff = false;       // the panel stays hidden: the match is leaving
  bool gameEndDetailsFilled = false;  // the faces have been drawn
  Ref<ui::Text> endScoreText;
  Ref<ui::Text> lTeamNameText, lDunkCounterText, lShotsCounterText, lBallStealCounterText, lReboundCounterText,
      lPassesCounterText, lRatingText;
  Ref<ui::Text> rTeamNameText, rDunkCounterText, rShotsCounterText, rBallStealCounterText, rReboundCounterText,
      rPassesCounterText, rRatingText;
  Ref<ui::Text> leftTeamNameTxt, rightTeamNameTxt;
  Ref<GameObject> team1, team2;              // team views: the user's, the opponent's
  Ref<GameObject> team1Emblem, team2Emblem;  // emblem drawers
  Ref<ui::Image> levelEmblem;
  int lDunkCounter_TEMP = 0, lShotsCounter_TEMP = 0, lBallStealCounter_TEMP = 0, lReboundCounter_TEMP = 0,
      lPassesCounter_TEMP = 0;
  int rDunkCounter_TEMP = 0, rShotsCounter_TEMP = 0, rBallStealCounter_TEMP = 0, rReboundCounter_TEMP = 0,
      rPassesCounter_TEMP = 0;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"clockTextColour", &MainUI::clockTextColour},
                      JsonField{"lastSecondColour", &MainUI::lastSecondColour},
                      JsonField{"countdownSeconds", &MainUI::countdownSeconds},
                      JsonField{"ballInnerUnreadyColor", &MainUI::ballInnerUnreadyColor},
                      JsonField{"aspectRatioSplit", &MainUI::aspectRatioSplit}};
  }
  static auto LayoutRefs();
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"ActivateSettingsUI", &MainUI::ActivateSettingsUI},
                      ui::LayoutCall{"ActivateGameplayUI", &MainUI::ActivateGameplayUI}};
  }

 private:
  static void Show(const Ref<GameObject>& panel, bool on);
  void FillScoreboardFaces();
  void WriteShortNames();
  void MeasureScreenShape();
  void Bounce(ui::Text& label);
  // The punch of a ready cool-down icon, four times back and forth.
  void PunchIcon(ui::Image& icon);
  void HideScorerPopUps();
  void FillEndCounters();
  void FillEndTeams();
  void ScaleEndTeamViews(int playersPerTeam);
  void FillEndPictures();
};

// The widgets a layout names, under the fields' names.
inline auto MainUI::LayoutRefs() {
  return std::tuple{
      ui::LayoutRef{"gameplayPanel", &MainUI::gameplayPanel},
      ui::LayoutRef{"settingsPanel", &MainUI::settingsPanel},
      ui::LayoutRef{"inputPanel", &MainUI::inputPanel},
      ui::LayoutRef{"gameEndPanel", &MainUI::gameEndPanel},
      ui::LayoutRef{"emotePanel", &MainUI::emotePanel},
      ui::LayoutRef{"inputPanelAnimator", &MainUI::inputPanelAnimator},
      ui::LayoutRef{"settingsPanelScript", &MainUI::settingsPanelScript},
      ui::LayoutRef{"clockObject", &MainUI::clockObject},
      ui::LayoutRef{"clockText", &MainUI::clockText},
      ui::LayoutRef{"countInTimer", &MainUI::countInTimer},
      ui::LayoutRef{"suddenDeathObject", &MainUI::suddenDeathObject},
      ui::LayoutRef{"buzzerBeater", &MainUI::buzzerBeater},
      ui::LayoutRef{"leftTeamScore", &MainUI::leftTeamScore},
      ui::LayoutRef{"rightTeamScore", &MainUI::rightTeamScore},
      ui::LayoutRef{"leftTeamName", &MainUI::leftTeamName},
      ui::LayoutRef{"rightTeamName", &MainUI::rightTeamName},
      ui::LayoutRef{"leftTeamFlag", &MainUI::leftTeamFlag},
      ui::LayoutRef{"rightTeamFlag", &MainUI::rightTeamFlag},
      ui::LayoutRef{"leftPlayersFaceObj", &MainUI::leftPlayersFaceObj},
      ui::LayoutRef{"rightPlayersFaceObj", &MainUI::rightPlayersFaceObj},
      ui::LayoutRef{"leftPlayersFaceIcons", &MainUI::leftPlayersFaceIcons},
      ui::LayoutRef{"rightPlayersFaceIcons", &MainUI::rightPlayersFaceIcons},
      ui::LayoutRef{"leftScoringPlayerFaceObj", &MainUI::leftScoringPlayerFaceObj},
      ui::LayoutRef{"rightScoringPlayerFaceObj", &MainUI::rightScoringPlayerFaceObj},
      ui::LayoutRef{"leftScoringPlayerFaceIcons", &MainUI::leftScoringPlayerFaceIcons},
      ui::LayoutRef{"rightScoringPlayerFaceIcons", &MainUI::rightScoringPlayerFaceIcons},
      ui::LayoutRef{"leftScoringPlayer_ScoreLabel", &MainUI::leftScoringPlayer_ScoreLabel},
      ui::LayoutRef{"rightScoringPlayer_ScoreLabel", &MainUI::rightScoringPlayer_ScoreLabel},
      ui::LayoutRef{"leftScoringPlayerCanvasGroup", &MainUI::leftScoringPlayerCanvasGroup},
      ui::LayoutRef{"rightScoringPlayerCanvasGroup", &MainUI::rightScoringPlayerCanvasGroup},
      ui::LayoutRef{"scorePointsText", &MainUI::scorePointsText},
      ui::LayoutRef{"throwCoolTimerBarForPlayerFiller", &MainUI::throwCoolTimerBarForPlayerFiller},
      ui::LayoutRef{"throwCoolTimerBarForAIFiller", &MainUI::throwCoolTimerBarForAIFiller},
      ui::LayoutRef{"throwCoolTimerBarForPlayerFillerOnButton", &MainUI::throwCoolTimerBarForPlayerFillerOnButton},
      ui::LayoutRef{"throwCoolTimerBarForPlayerIcon", &MainUI::throwCoolTimerBarForPlayerIcon},
      ui::LayoutRef{"throwCoolTimerBarForAIIcon", &MainUI::throwCoolTimerBarForAIIcon},
      ui::LayoutRef{"ballInnerImage", &MainUI::ballInnerImage},
      ui::LayoutRef{"throwReadyImg", &MainUI::throwReadyImg},
      ui::LayoutRef{"throwButton", &MainUI::throwButton},
      ui::LayoutRef{"throwTextObj", &MainUI::throwTextObj},
      ui::LayoutRef{"powerFiller", &MainUI::powerFiller},
      ui::LayoutRef{"powerFiller_Bottom", &MainUI::powerFiller_Bottom},
      ui::LayoutRef{"powerFillBarBg", &MainUI::powerFillBarBg},
      ui::LayoutRef{"powerFillBarBg_Bottom", &MainUI::powerFillBarBg_Bottom},
      ui::LayoutRef{"powerFillBar", &MainUI::powerFillBar},
      ui::LayoutRef{"powerFillBar_Bottom", &MainUI::powerFillBar_Bottom},
      ui::LayoutRef{"powerFillBarGoodShootGauge", &MainUI::powerFillBarGoodShootGauge},
      ui::LayoutRef{"powerFillBarGoodShootGauge_Bottom", &MainUI::powerFillBarGoodShootGauge_Bottom},
      ui::LayoutRef{"powerFillBar_PerfectLine", &MainUI::powerFillBar_PerfectLine},
      ui::LayoutRef{"powerFillBar_PerfectLine_Bottom", &MainUI::powerFillBar_PerfectLine_Bottom},
      ui::LayoutRef{"powerFillBar_SineGlow", &MainUI::powerFillBar_SineGlow},
      ui::LayoutRef{"powerFillBar_BottomSineGlow", &MainUI::powerFillBar_BottomSineGlow},
      ui::LayoutRef{"mainGameCam", &MainUI::mainGameCam},
      ui::LayoutRef{"leftButton", &MainUI::leftButton},
      ui::LayoutRef{"rightButton", &MainUI::rightButton},
      ui::LayoutRef{"pipView", &MainUI::pipView},
      ui::LayoutRef{"pipBanner", &MainUI::pipBanner},
      ui::LayoutRef{"pipImage", &MainUI::pipImage},
      ui::LayoutRef{"upButton", &MainUI::upButton},
      ui::LayoutRef{"upButtonHint", &MainUI::upButtonHint},
      ui::LayoutRef{"upButtonHintLabel", &MainUI::upButtonHintLabel},
      ui::LayoutRef{"leftButtonHintLabel", &MainUI::leftButtonHintLabel},
      ui::LayoutRef{"rightButtonHintLabel", &MainUI::rightButtonHintLabel},
      ui::LayoutRef{"ReleaseHintObj", &MainUI::ReleaseHintObj},
      ui::LayoutRef{"endScoreText", &MainUI::endScoreText},
      ui::LayoutRef{"lTeamNameText", &MainUI::lTeamNameText},
      ui::LayoutRef{"lDunkCounterText", &MainUI::lDunkCounterText},
      ui::LayoutRef{"lShotsCounterText", &MainUI::lShotsCounterText},
      ui::LayoutRef{"lBallStealCounterText", &MainUI::lBallStealCounterText},
      ui::LayoutRef{"lReboundCounterText", &MainUI::lReboundCounterText},
      ui::LayoutRef{"lPassesCounterText", &MainUI::lPassesCounterText},
      ui::LayoutRef{"lRatingText", &MainUI::lRatingText},
      ui::LayoutRef{"rTeamNameText", &MainUI::rTeamNameText},
      ui::LayoutRef{"rDunkCounterText", &MainUI::rDunkCounterText},
      ui::LayoutRef{"rShotsCounterText", &MainUI::rShotsCounterText},
      ui::LayoutRef{"rBallStealCounterText", &MainUI::rBallStealCounterText},
      ui::LayoutRef{"rReboundCounterText", &MainUI::rReboundCounterText},
      ui::LayoutRef{"rPassesCounterText", &MainUI::rPassesCounterText},
      ui::LayoutRef{"rRatingText", &MainUI::rRatingText},
      ui::LayoutRef{"leftTeamNameTxt", &MainUI::leftTeamNameTxt},
      ui::LayoutRef{"rightTeamNameTxt", &MainUI::rightTeamNameTxt},
      ui::LayoutRef{"team1", &MainUI::team1},
      ui::LayoutRef{"team2", &MainUI::team2},
      ui::LayoutRef{"team1Emblem", &MainUI::team1Emblem},
      ui::LayoutRef{"team2Emblem", &MainUI::team2Emblem},
      ui::LayoutRef{"levelEmblem", &MainUI::levelEmblem}};
}

}  // namespace slamvik
