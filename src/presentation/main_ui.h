#pragma once
// The match head-up display, one per match scene. Its panels are mostly plain child objects
// switched on and off, and what it would show is kept as text and flags that tests read. The
// on-screen controls (left, right and throw buttons in the input panel) and the throw gauge
// are interface objects of their own canvas, built when the scene does not give them.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "src/profile/match_types.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace engine {
class Camera;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace slamvik {

class MainUI final : public SingleInstance<MainUI> {
 public:
  // Ready before the match controller wakes in the same scene.
  static constexpr int ExecutionOrder = -10;
  MainUI();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Hides the four panels, then shows or hides the gameplay and input panels.
  void ActivateGameplayUI(bool active);
  // Ends a running tournament round's carrier and loads "Menu" directly.
  static void BTN_ReturnToMenu();
  // "mm:ss" of the seconds left, each part at least two digits (65.4 s reads 01:05).
  static std::string ClockText(float secondsLeft);
  // Redraws the clock and the throw cool-down bars from the match controller.
  void Update() override;

  // Hides the match panels, records the result, fills and shows the end panel.
  void ActivateGameEndUI(bool active);
  // Shows the input and gameplay panels for league, tournament and championship matches.
  void CheckAndEnableInputButtons();
  void DeactivateAllUI();
  void DisableThrowReadyText();
  // The end panel's rematch action.
  void GameEnd_Retry(float rematchTimeout);
  // Once per ready period and side, while that side may throw.
  void HighlightCanThrowIcon();
  void SetBuzzerBeaterActive(bool active);
  void SetSuddenDeathActive(bool active);
  void SetTimerActive(bool active);
  void ShowPiPView(bool show, bool facingLeft);
  // The scorer's face with "+ " and the points on the scoring side of the scoreboard (`Right`
  // means the left side scored), and the points word of a basket. Not drawn yet: logged.
  void LoadPlayerFaceIconsToScoreBoard(InPlayTeam inPlayTeam, int scorePoints);
  void ShowScorePointsText(int score, bool isDunk);
  // "Sudden Death" above 3 in sudden death, else the number; "Play!" at 0, cleared 1 s later.
  void UpdateCountInUI(int time);
  // Both scores with two digits; resets the throw-ready marker.
  void UpdateScoreUI();

  // Panels and objects.
  Ref<GameObject> inputPanel, gameplayPanel, matchEndPanel, settingsPanel;
  // The on-screen controls (inside inputPanel) and the throw gauge: the dial (powerFiller) or
  // the bar (powerFiller_Bottom), each with its charge fill, good window and perfect line.
  Ref<GameObject> leftButton, rightButton, throwButton;
  Ref<GameObject> powerFiller, powerFiller_Bottom;
  Ref<ui::Image> powerFillBar, powerFillBar_Bottom;
  Ref<ui::Image> powerFillBarGoodShootGauge, powerFillBarGoodShootGauge_Bottom;
  Ref<ui::Image> powerFillBar_PerfectLine, powerFillBar_PerfectLine_Bottom;
  Ref<GameObject> powerFillBar_SineGlow, powerFillBar_BottomSineGlow;
  bool isOnTopGaugeSelected = false;
  Ref<Camera> mainGameCam;  // places the gauge; the scene's main camera when not set
  Ref<GameObject> throwReadyImg;
  Ref<GameObject> timerObj, suddenDeathObj;
  // The clock (shown in timed matches): white, then the last-seconds colour for good from
  // `countdownSeconds` on.
  Ref<ui::Text> clockText;
  Color clockTextColour{1, 1, 1, 1};
  Color lastSecondColour{1, 0.2f, 0.2f, 1};
  float countdownSeconds = 5;
  bool lastSeconds = false;
  Ref<GameObject> pipView;

  bool animateThePlayerIcon = false;
  bool animateTheAIIcon = false;

  // What is on screen.
  std::string countInText;
  std::string leftScoreText = "00", rightScoreText = "00";
  Color buzzerBeaterColor = Color::grey();
  bool ballIconReady = false;  // the inner ball image shows white (ready) rather than its not-ready colour
  bool pipFacingLeft = false;
  std::string endLeftTeamName, endRightTeamName;
  int endLeftScore = 0, endRightScore = 0;

  // End-panel counters, filled by the match when it ends.
  int lDunkCounter_TEMP = 0, lShotsCounter_TEMP = 0, lBallStealCounter_TEMP = 0, lReboundCounter_TEMP = 0,
      lPassesCounter_TEMP = 0;
  int rDunkCounter_TEMP = 0, rShotsCounter_TEMP = 0, rBallStealCounter_TEMP = 0, rReboundCounter_TEMP = 0,
      rPassesCounter_TEMP = 0;

 private:
  Ref<GameObject> MakePanel(const char* name, bool active);
  // The controls' canvas: the input panel with its three buttons, and both gauges (hidden).
  void BuildControls();
  static void Show(const Ref<GameObject>& panel, bool on);
};

}  // namespace slamvik
