#pragma once
// The match controller: one per match scene, published in GameplayController::i. It reads the
// game type and court the menus left in the cross-scene settings, sets the match up two
// seconds after the scene starts (through DelayedGameSetup), counts in, kicks off, runs the
// clock and the throw cool-downs each frame, decides the end (score limit, clock, buzzer
// beater, sudden death), charges the away-from-app penalty and hands the end to the display.
//
// Time: the count-in and the clock run in real seconds (frame time divided by the time scale)
// and the clock stands while the time scale is below 0.1; throw cool-downs run in game time.
// Nothing ticks while the time scale is 0 or without a head-up display.
//
// Players, baskets and the ball are placed by the set-up operations below; until match set-up
// lands they place nothing but the ball, and the players are whatever objects are in
// _playerGOList (each with a PlayerMotor).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "src/match/base_game_settings.h"
#include "src/match/current_game_data.h"
#include "src/match/game_state.h"
#include "src/match/match_types.h"
#include "src/slamvik.h"

namespace slamvik {

class BallSpawner;
class BasketBallController;
class CoinMarkerController;
class DelayedGameSetup;
class GameplayParticleController;
class Level;
class MainUI;
class MatchEndAnimator;
class MiniGame;
class NetController;

class GameplayController final : public Component {
 public:
  using Delegate_Empty = Event<>;
  using Delegate_Bool_Int = Event<bool, int>;

  // Seconds from a basket to the next count-in or to the decision.
  static constexpr float AfterBasketSeconds = 3.0f;
  // Seconds from scene start to the set-up.
  static constexpr float SetupDelaySeconds = 2.0f;
  // Time scales below this hold the clock.
  static constexpr float MinClockTimeScale = 0.1f;

  GameplayController();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // The clock clamped to 0..9999 s.
  float TimeRemaining() const;
  float StartupRemaining() const { return TimeRemaining(); }
  bool IsSuddenDeath() const { return isSuddenDeath; }

  // ---- set-up by game type ----
  void InitializeGameScene();
  void InitializeGame(std::shared_ptr<BaseGameSettings> rules);
  void InitializeMiniGame();

  // ---- flow ----
  // WaitingToStart counts in, Playing kicks off, Ended runs EndGame; other values are ignored.
  void SetGameState(GameState state);
  void State_WaitingToStart();
  void State_Playing() { StartGame(); }
  void StartGame();
  void EndGame();
  void FinishGame() { EndGame(); }
  void ResumeGame();
  void StartSuddenDeath();
  // The ball touched the ground: decides a match whose clock has run out, or one that waits
  // for the ball to land.
  void BuzzerBallGrounded();
  void ShowMatchEndPanel();
  Routine CheckBuzzerBeaterFinishBeforeGameEnd();
  // After a basket: schedules the decision or the next count-in.
  void UpdateGameState();

  // Clamped to 0.25..3; sets the engine's time scale.
  void SetGameplaySpeed(float gameSpeed);
  void EnableActorMovement() { SetActorsActive(true); }
  void DisableActorMovement() { SetActorsActive(false); }
  void ActivateTutorialObj();
  void PiPProcessStart(bool leftFacing, Transform* camTarget);
  void UpdateScore();
  void ResetThrowCoolDownTimers();

  // ---- per frame ----
  void TickTimers(float tick);
  void TickCurrentGameTime(float tick);
  void TickStartUpTimer(float tick);
  void TickCheckClosestTeammate(float tick);
  void TickForUserPlayerThrowCoolTime(float tick);
  void TickForAIPlayerThrowCoolTime(float tick);

  // ---- away from the app ----
  void CalculateGameLostFocusTime();
  void PositionPlayersAfterAwayTime();

  // ---- set-up of baskets, players and ball ----
  void SpawnNets();
  void LoadUserPlayers();
  void SpawnPlayers();
  // Removes the ball and every player.
  void ClearCurrentGame();
  // False holds every player's motor, true releases them.
  void SetActorsActive(bool active);
  void SetActorBallRef();

  // ---- baskets ----
  // A basket went into the basket of side `team`: counts it (2 points, 3 for a free ball
  // after a throw from the three-point zone), shakes the camera and zooms it on the basket,
  // holds the play and tells the ball. False, with no effect, for a dunk into the dunker's
  // own side's basket.
  bool TryTeamScored(InPlayTeam team, NetController* netReference);
  // Raise Del_Score (every basket: true for a dunk) and Del_BackboardBreak.
  void OnScored(bool boo, int i);
  void OnSmashedBoard();

  // ---- the result ----
  // Store the end-of-match statistics and write the result, each once per match.
  void StoreGameEndStatsTemp();
  void RecordProfileData();

  bool buttonLeftIsDown = false;
  bool buttonRightIsDown = false;

  Ref<DelayedGameSetup> startupController;
  Ref<MainUI> mainUI;
  Ref<BasketBallController> ballRef;
  Ref<GameplayParticleController> particleController;
  CurrentGameData leftTeamGameData, rightTeamGameData;
  Ref<GameObject> gameplayTutorialObj;
  Ref<CoinMarkerController> leftCoinMarker, rightCoinMarker;
  Ref<BallSpawner> ballSpawner;

  float _currentGameTime = 0;
  bool _pauseTimer = false;
  bool _useTimelimit = false;
  bool _useScoreLimit = false;
  int _startupTick = 0;
  float _startupTimer = 0;
  float _teamCheckTimer = 0;
  bool predictClosestPlayerUsingBallVelocity = true;
  bool playerLeftTeam = true;
  int leftTeamScore = 0;
  int rightTeamScore = 0;
  bool isSuddenDeath = false;
  bool spawnLeftTeam = true;
  bool spawnRightTeam = true;
  int lastHeldPlayerID = -1;
  std::vector<Ref<GameObject>> _playerGOList, _playableTeamGoList, _opponentplayableTeamGoList;
  Ref<GameObject> leftNetTarget, rightNetTarget;
  GameState gameState = GameState::Idle;
  std::shared_ptr<BaseGameSettings> gameDetails = std::make_shared<BaseGameSettings>();
  float _gameplaySpeed = 1.3f;
  bool debugging = false;
  bool recordedProfileData = false;
  PlayerZoneForPoints userPlayerZone = PlayerZoneForPoints::TriplePoinsArea;
  PlayerZoneForPoints aiPlayerZone = PlayerZoneForPoints::TriplePoinsArea;
  float maxThrowCoolTimeForUserPlayer = 6, throwCoolTimeForUserPlayer = 0.01f;
  bool userPlayerCanThrow = true;
  float maxThrowCoolTimeForAIPlayer = 6, throwCoolTimeForAIPlayer = 0.01f;
  bool aiPlayerCanThrow = true;
  bool isItADunk = false;
  int gamePlayed = 1;
  Ref<MatchEndAnimator> matchEndAnimator;
  bool isGameInBackground = false;
  bool gameEndStasSaved = false;
  std::shared_ptr<Level> currentLevel;
  bool tooMuchAwayTime = false;
  bool currentBuzzerBeaterCompleted = false;
  bool isBuzzerBeaterRunning = false;
  int gameType = -1;
  std::shared_ptr<MiniGame> miniGame;
  Ref<GameObject> miniGameGO;
  Ref<GameObject> packPopupGO;
  ShotType shotType = ShotType::Normal;
  int userDunksInARow = 0, aiDunksInARow = 0;
  std::shared_ptr<const Template> tournamentRoundPrefab;

  Delegate_Bool_Int Del_Score;
  Delegate_Empty Del_BackboardBreak;
  Delegate_Empty Del_BallSpawned;
  Delegate_Empty Del_GameEnds;

  DateTime awayStartTime;

  static inline Ref<GameplayController> i;

 private:
  bool IsMatchGameType() const { return gameType == 1 || gameType == 4 || gameType == 5; }
  bool IsMiniGame() const { return gameType == 3; }
  void ChangeState(GameState state);
  // A set-up that cannot run must not leave the scene idle for ever.
  void ReturnToMenu(const std::string& why);
  void CancelPendingOutcome();
  void ShowBanner();
  void ShowSetupOnDisplay();
  void TickThrowCoolTime(float& coolTime, float maxCoolTime, bool& canThrow, bool& iconAnimated);
};

}  // namespace slamvik
