#pragma once
// The match head-up display, one per match scene. Until the interface toolkit exists its
// panels are plain child objects switched on and off, and what it would show is kept as text
// and flags that tests read.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "src/slamvik.h"

namespace slamvik {

class MainUI final : public Component {
 public:
  // Ready before the match controller wakes in the same scene.
  static constexpr int ExecutionOrder = -10;
  MainUI();
  void Awake() override;
  void OnDestroy() override;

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
  // "Sudden Death" above 3 in sudden death, else the number; "Play!" at 0, cleared 1 s later.
  void UpdateCountInUI(int time);
  // Both scores with two digits; resets the throw-ready marker.
  void UpdateScoreUI();

  // Panels and objects.
  Ref<GameObject> inputPanel, gameplayPanel, matchEndPanel, settingsPanel;
  Ref<GameObject> powerFiller, powerFiller_Bottom;
  Ref<GameObject> throwReadyImg;
  Ref<GameObject> timerObj, suddenDeathObj;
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

  static inline Ref<MainUI> Instance;

 private:
  Ref<GameObject> MakePanel(const char* name, bool active);
  static void Show(const Ref<GameObject>& panel, bool on);
};

}  // namespace slamvik
