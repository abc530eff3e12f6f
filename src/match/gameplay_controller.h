#pragma once
// The match controller: one per match scene, published in GameplayController::Current(). It reads the
// game type and court the menus left in the cross-scene settings, sets the match up two
// seconds after the scene starts (through DelayedGameSetup), counts in, kicks off, runs the
// clock and the throw cool-downs each frame, decides the end (score limit, clock, buzzer
// beater, sudden death), charges the away-from-app penalty and hands the end to the display.
//
// Time: the count-in and the clock run in real seconds (frame time divided by the time scale)
// and the clock stands while the time scale is below 0.1; throw cool-downs run in game time.
// Nothing ticks while the time scale is 0 or without a head-up display.
//
// Set-up (gameplay_controller_setup.cpp): the baskets from the court's basket type, the two
// sides' player lists from the user's team and the opponent's team, the players placed by the
// actor spawner (the user's side on the left facing right), the ball at each kick-off; and
// control switching: every 0.2 s the user's player nearest the ball becomes the controlled
// one while the user's side does not hold it.
//
// Scoring and the result (gameplay_controller_scoring.cpp): baskets worth 2 or 3 with their
// effects and dunk streaks, both sides' statistics, the callback fields, the end-of-match
// statistics and the result written into the profile, each once per match.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/tween/tween_handle.h"
#include "src/competitions/current_game_data.h"
#include "src/match/game_state.h"
#include "src/profile/base_game_settings.h"
#include "src/profile/match_types.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class AI_Controller;
class ActorSpawner;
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
class NetSpawner;
class PlayerController;
class PlayerMotor;
class TeamAIController;
class UserPlayer;

class GameplayController final : public SingleInstance<GameplayController> {
 public:
  using Delegate_Empty = Event<>;
  using Delegate_Int = Event<int>;
  using Delegate_Bool = Event<bool>;
  using Delegate_Bool_Int = Event<bool, int>;
  using Delegate_Motor = Event<PlayerMotor*>;

  // Seconds from a basket to the next count-in or to the decision.
  static constexpr float AfterBasketSeconds = 3.0f;
  // Seconds from scene start to the set-up.
  static constexpr float SetupDelaySeconds = 2.0f;
  // The match music plays quieter than the menu's, under the crowd and the effects.
  static constexpr float MatchMusicVolume = 0.3f;
  // Seconds between two looks for the user's player nearest the ball.
  static constexpr float TeamCheckSeconds = 0.2f;
  // Time scales below this hold the clock.
  static constexpr float MinClockTimeScale = 0.1f;
  // A side's throw cool-down restarts from this many seconds, unable to throw.
  static constexpr float ThrowCoolDownRestart = 0.01f;

  GameplayController();
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // The clock clamped to 0..9999 s.
  float TimeRemaining() const;
  // Players per side in this match; 1 without match settings.
  int PlayersPerTeam() const { return gameDetails ? gameDetails->PlayersPerTeam() : 1; }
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
  // `ballAtRest`: the free ball has come to rest off the floor and counts as landed.
  void EndGame(bool ballAtRest = false);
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
  // The two baskets (once per scene: a sudden-death restart keeps them), then the court's scale.
  void SpawnNets();
  // Both sides' player lists from the profile: the user's owned team players, and the
  // opponent team's players at training levels drawn within the user side's total.
  void LoadUserPlayers();
  // Players per team on each side, the first left one the user's.
  void SpawnPlayers();
  void SpawnMiniGamePlayer(int leftPlayerPos, int rightPlayerPos);
  // A mini-game shot's kick-off: the ball at `ballPosition`, the players released when asked.
  void StartGame(Vector2 ballPosition, bool enableMovement);
  // Removes the ball and every player.
  void ClearCurrentGame();
  void ClearPlayers();
  // False holds every player's motor at once; true frees the user's side at once and each
  // computer player after its reaction delay. Holding cancels releases still to come.
  void SetActorsActive(bool active);
  void SetActorBallRef();
  void SelectRandomBall() {}
  // Sorts the players into the user's side and the computer's side by facing.
  void PopulatePlayableGOList();
  // The user's player nearest the ball (led by half its horizontal velocity when
  // predictClosestPlayerUsingBallVelocity) becomes the controlled one; nothing without a ball
  // or while the user's side holds it.
  void SetClosestPlayableActive();
  // `player` gets the user control, every other player the computer control. True when its
  // user control was already on.
  bool SetPlayerCharacter(GameObject* player);
  // The throw target of the basket a thrower attacks: the left one when facing left.
  Vector2 GetTargetNetForThrow(bool facingLeft) const;

  // ---- baskets ----
  // A basket went into the basket of side `team`: counts it (2 points, 3 for a free ball
  // after a throw from the three-point zone), shakes the camera and zooms it on the basket,
  // shows the scorer, the effects and the points, updates the dunk streaks, starts the emote
  // exchange, holds the play and tells the ball. False, with no effect, for a dunk into the
  // dunker's own side's basket.
  bool TryTeamScored(InPlayTeam team, NetController* netReference);
  // The bursts of every basket (3 or 2 points) at the basket's effect points.
  void OnScoreParticleEffects(NetController* netReference, int scoreValue);
  // The extra bursts of a dunk.
  void DunkScoreVFX(NetController* netReference);
  // Each counter holds one side's dunks since the other side last scored; 3 in a row shows
  // the small explosion, 5 the big one and starts both streaks over.
  void DunkInARowUpdate(InPlayTeam team, bool isItADunk, NetController* netReference);
  void ResetDunkInARowCounter(bool user);

  // ---- what the ball, the motor and the limbs report ----
  // A throw by that player's object: both active players' zones are refreshed, the thrower's
  // side's cool-down restarts, and Del_ThrowMade carries the zone (2 or 3), or 0 when neither
  // control of the thrower is on.
  void BallHasThrown(GameObject* playerWhoThrowedTheBall);
  void PlayerZoneForPointsUpdate();
  // One more for the left side (true: a right-facing player) or the right side.
  void AddDunk(bool leftTeam);
  void AddTotalPoints(bool leftTeam);
  void AddShotTaken(bool leftTeam);
  void AddBallSteal(bool leftTeam);
  void AddRebound(bool leftTeam);
  void AddPass(bool leftTeam);
  // Each raises its callback field (a field without listeners is skipped).
  void OnThrowMade(int i) { Del_ThrowMade.Raise(i); }
  void OnThrowMissed() { Del_ThrowMissed.Raise(); }
  // Del_Score: (true, 0) for a dunk, (false, 0) for a throw.
  void OnScored(bool boo, int i);
  void OnTackled() { Del_Tackle.Raise(); }
  void OnBallCatch() { Del_CatchBall.Raise(); }
  void OnSmashedBoard();
  void OnHeadCollision() { Del_HeadCollision.Raise(); }
  void OnGameBegin() { Del_GameBegins.Raise(); }
  void OnGameEnd() { Del_GameEnds.Raise(); }
  void SetLastPlayerID(int id) { lastHeldPlayerID = id; }
  void SetShotType(ShotType shot) { shotType = shot; }

  // ---- the result ----
  // When the match is decided, once: the analytics, the match-end carrier, the profile's
  // dunk, shot and per-format game counts, the championship's stage, the end panel's counters
  // and the progression event.
  void StoreGameEndStatsTemp();
  // When the end panel opens, once (recordedProfileData; marked even without a game-data
  // holder): the profile's steals, points and games, the tournament round or the championship,
  // the last results, and for a win the winnings, XP, coins and a pack, for a loss XP and a
  // drawn pack for the post-match screens.
  void RecordProfileData();
  // The user's side has the higher score.
  bool CheckForPlayerWin() const;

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
  Ref<ActorSpawner> actorSpawner;
  Ref<NetSpawner> netSpawner;
  Ref<TeamAIController> teamAIController;
  Ref<PlayerController> activeUserTeamPlayer;
  Ref<AI_Controller> activeAITeamPlayer;
  std::vector<std::shared_ptr<UserPlayer>> leftTeamList, rightTeamList;

  float _currentGameTime = 0;
  bool _pauseTimer = false;
  bool _useTimelimit = false;
  bool _useScoreLimit = false;
  int _startupTick = 0;
  float _startupTimer = 0;
  float _teamCheckTimer = 0;
  bool predictClosestPlayerUsingBallVelocity = true;
  bool playerLeftTeam = true;
  // The user's controlled player is also played by its computer control (headless runs
  // without a user); its user control stays the controlled one.
  bool computerPlaysUserSide = false;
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
  Delegate_Empty Del_Dribbling;  // for listeners; nothing raises it
  Delegate_Empty Del_Tackle;
  Delegate_Empty Del_CatchBall;
  Delegate_Empty Del_HeadCollision;
  Delegate_Empty Del_ThrowMissed;
  Delegate_Int Del_ThrowMade;
  Delegate_Empty Del_GameBegins;  // only OnGameBegin raises it; the match flow does not
  Delegate_Empty Del_GameEnds;
  Delegate_Empty Del_BallSpawned;
  Delegate_Empty Del_UserDataLoaded;
  Event<> OnPlayerPoolUpdated;

  DateTime awayStartTime;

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
  // Places both sides' players through `spawn` (facing left for the right side), then lists them.
  using SpawnOne = std::function<GameObject*(ActorSpawner&, std::shared_ptr<UserPlayer>, bool facingLeft, int k)>;
  void SpawnTeams(const SpawnOne& spawn);
  // The entry of a side's list for a position; a missing one falls back to a starter player
  // of the catalogue (logged).
  std::shared_ptr<UserPlayer> TeamListEntry(std::vector<std::shared_ptr<UserPlayer>>& list, size_t index,
                                            const char* side);
  void CancelPendingReleases();
  // The free ball has moved slower than BallRestSpeed for BallRestSeconds of game time
  // (`restSeconds` counts it up, frame by frame).
  bool BallCameToRest(float& restSeconds) const;
  static constexpr float BallRestSpeed = 0.05f, BallRestSeconds = 1.0f;
  void SpawnKickOffBall(Vector2 at, float scale);

  // Computer players' delayed releases still to come.
  std::vector<TweenHandle> pendingReleases_;
};

}  // namespace slamvik
