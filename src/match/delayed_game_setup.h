#pragma once
// Starts the match set-up a delay after the scene starts, and carries the development rules
// panel. Only the panel's game speed reaches the match; the set-up uses the holder's rules.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class GameplayController;

class DelayedGameSetup final : public SingleInstance<DelayedGameSetup> {
 public:
  DelayedGameSetup();
  void Awake() override;

  // Schedules InitialiseGameValues after `time` scaled seconds.
  void DelayedStart(float time);
  // Sets the match up, closes the transition overlay and switches this object off.
  void InitialiseGameValues();
  void UpdateUI();

  void UI_AdjustPlayersPerTeam(bool increase);
  void UI_AdjustGameLength(bool increase);
  void UI_AdjustScoreLimit(bool increase);
  void UI_ToggleBuzzerBeater();
  void UI_AdjustGameSpeed(bool increase);
  void UI_StartGameButton() {}

  Ref<GameObject> mainDebugHolder;
  Ref<GameplayController> gcRef;
  std::string playersPerTeamLabel, gameLengthLabel, scoreLimitLabel, gameSpeedLabel;
  Ref<GameObject> buzzerBeaterImage;

  int playersPerTeam = 1;
  int gameLengthInSeconds = 60;
  int scoreLimit = 0;
  bool buzzerBeater = true;
  float gameSpeed = 1.25f;  // replaced by the engine's time scale at creation
};

}  // namespace slamvik
