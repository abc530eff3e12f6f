/*
 * Runs a match from set-up through count-in, play and baskets to the decision. Update feeds the
 * timers: the count-in ends in StartGame, and the game clock running out leads to EndGame. A
 * basket schedules ResumeGame or FinishGame by name. EndGame either decides the match, starts
 * sudden death on a tie, or leaves a routine waiting for a ball still in flight. Those paths can
 * overlap, so they share gameState, isSuddenDeath and the two buzzer-beater flags to keep from
 * deciding twice or waiting twice.
 */
#include "src/match/gameplay_controller.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/device/secure_clock.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/competitions/tournament_round.h"
#include "src/match/actor_spawner.h"
#include "src/match/ai_controller.h"
#include "src/match/ball_spawner.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/camera_controller.h"
#include "src/match/delayed_game_setup.h"
#include "src/match/match_closed_reporter.h"
#include "src/match/mini_game.h"
#include "src/match/mini_game_controller.h"
#include "src/match/net_controller.h"
#include "src/match/net_spawner.h"
#include "src/match/player_controller.h"
#include "src/match/player_motor.h"
#include "src/match/team_ai_controller.h"
#include "src/presentation/gameplay_particle_controller.h"
#include "src/presentation/main_ui.h"
#include "src/presentation/match_end_animator.h"
#include "src/presentation/pip_camera_controller.h"
#include "src/profile/level.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/new_user_stage_controller.h"
#include "src/shell/audio_manager.h"
#include "src/shell/game_settings.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/scene_names.h"
#include "src/shell/utility_player_prefs.h"

namespace slamvik {

namespace {
constexpr int CountInTicks = 3;
constexpr int SuddenDeathCountInTicks = 5;
constexpr int MiniGameCountInTicks = 1;
constexpr float CountInTickSeconds = 1.0f;
// Away-time penalty: long absences are replaced by a draw, so the penalty stays bounded.
constexpr double LongAwaySeconds = 110;
constexpr int LongAwayMin = 70, LongAwayMax = 119;
constexpr float TooMuchAwayMarginSeconds = 10;
// A profile that has not chosen a name yet still names its side on the end panel.
constexpr const char* UnnamedUserTeam = "You";
}  // namespace

GameplayController::GameplayController() {
  // The names must match the strings given to Invoke and CancelInvoke below, since a basket's
  // follow-up is scheduled and dropped by name.
  RegisterCall("FinishGame", [this] { FinishGame(); });
  RegisterCall("ResumeGame", [this] { ResumeGame(); });
}

void GameplayController::Awake() {
  // A controller that cannot claim the instance leaves here, before it reads the profile or
  // changes any setting.
  if (!ClaimInstance()) return;
  if (MainGameDataHolder* holder = MainGameDataHolder::Current(); holder && holder->ProfileData) {
    const std::string& userName = holder->ProfileData->userProfile->userName;
    leftTeamGameData.teamName = userName.empty() ? UnnamedUserTeam : userName;
    rightTeamGameData.teamName = holder->ProfileData->opponentUsername;
  }
  ballSpawner = GetComponent<BallSpawner>();
  // A component already assigned is kept; the lookup on this object only fills the gaps.
  if (!actorSpawner) actorSpawner = GetComponent<ActorSpawner>();
  if (!netSpawner) netSpawner = GetComponent<NetSpawner>();
  if (!teamAIController) teamAIController = GetComponent<TeamAIController>();
  if (!particleController) particleController = GetComponent<GameplayParticleController>();
  if (!mainUI) mainUI = FindObjectOfType<MainUI>();
  Application::SetTargetFrameRate(300);
  recordedProfileData = false;
  if (particleController && particleController->onStartThrow) particleController->onStartThrow->SetActive(false);
  gameType = GameSettings::Current()->GetInt(GameSettings::GameTypeKey);
  if (IsMiniGame() && packPopupGO) packPopupGO->SetActive(true);
  lastHeldPlayerID = -1;
  if (!GetComponent<MatchClosedReporter>()) gameObject().AddComponent<MatchClosedReporter>();
}

void GameplayController::Start() {
  if (AudioManager* audio = AudioManager::Current()) {
    audio->PlayMusic(MusicTrack::Match);
    if (AudioSource* music = audio->musicSource) music->SetVolume(MatchMusicVolume);
  }
  if (startupController)
    startupController->DelayedStart(SetupDelaySeconds);
  else
    Log::Error("GameplayController: the scene has no delayed set-up; the match will not start");
  currentLevel = GameSettings::Current()->GetDataAsset<Level>(GameSettings::GameplayLevelKey);
}

void GameplayController::Update() {
  float scale = Time::timeScale();
  // Dividing by the scale turns game time back into real time: at scale 0.5 a delta of 0.01 s
  // becomes a tick of 0.02 s. At scale 0 the timers stand still, which also avoids dividing by
  // zero. Without a mainUI neither the count-in nor the clock runs.
  if (scale > 0 && mainUI) TickTimers(Time::deltaTime() / scale);
}

// The raw clock can fall below zero, after an absence or while a last ball is in the air; callers
// of this see 0 then.
float GameplayController::TimeRemaining() const { return Mathf::Clamp(_currentGameTime, 0.0f, 9999.0f); }

// ---- set-up ----

void GameplayController::InitializeGameScene() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  switch (gameType) {
    case 1:
    case 5:
      InitializeGame(holder ? holder->gameSettings() : nullptr);
      break;
    case 3:
      InitializeMiniGame();
      break;
    case 4:
      InitializeGame(holder ? holder->gameSettings() : nullptr);
      // A round that already exists is kept, so a second one is not created beside it.
      if (!TournamentRound::Current()) {
        if (tournamentRoundPrefab)
          Instantiate(*tournamentRoundPrefab);
        else
          GameObject::Create("TournamentRound")->AddComponent<TournamentRound>();
      }
      break;
    default:
      ReturnToMenu(Log::Text("game type ", gameType, " has no match set-up"));
      break;
  }
}

// Used both for a fresh match and for sudden death, which passes the current gameDetails back in.
// The by-value parameter holds its own share of the rules, so replacing gameDetails below cannot
// destroy them.
void GameplayController::InitializeGame(std::shared_ptr<BaseGameSettings> rules) {
  if (!rules) {
    Log::Warning("GameplayController: no match rules in force; playing the default rules");
    rules = std::make_shared<BaseGameSettings>();
  }
  gameDetails = std::move(rules);
  // The next match starts from the defaults; this one keeps the rules it was given.
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) {
    holder->ResetGameSettings();
    // Written after the reset so that the team size carries over to the next match's default
    // rules.
    holder->SetPlayersPerTeamGameSettings(gameDetails->PlayersPerTeam());
  }
  SpawnNets();
  LoadUserPlayers();
  SpawnPlayers();
  _currentGameTime = static_cast<float>(gameDetails->GameLengthInSeconds());
  // A length of 0 means no clock and a score limit of 0 means no limit; sudden death relies on the
  // first to play without time.
  _useTimelimit = gameDetails->GameLengthInSeconds() > 0;
  _useScoreLimit = gameDetails->ScoreLimit() > 0;
  ShowSetupOnDisplay();
  State_WaitingToStart();
  if (MainGameDataHolder* holder = MainGameDataHolder::Current())
    holder->lastGamePlayedType = static_cast<Utility_PlayerPrefs::GameType>(gameType);
}

void GameplayController::InitializeMiniGame() {
  GameSettings* settings = GameSettings::Current();
  miniGame = settings->GetDataAsset<MiniGame>(GameSettings::MiniGameKey);
  // Nothing has been spawned yet at this point, so a missing mini-game can go straight back to the
  // menu.
  if (!miniGame) {
    ReturnToMenu("the mini-game to play is not set");
    return;
  }
  if (auto prefab = settings->GetSceneTemplate(GameSettings::MiniGamePrefabKey)) {
    miniGameGO = Instantiate(*prefab);
    miniGameGO->SetName(miniGame->Shortcode);
  }
  // The clock comes from the rules the scene gave, before they are replaced.
  _currentGameTime = static_cast<float>(gameDetails ? gameDetails->GameLengthInSeconds() : 0);
  _useTimelimit = miniGame->UseTimeLimit;
  _useScoreLimit = false;
  // With the score limit switched off and the clock already taken, these rules mainly carry the
  // team size. They must exist before ShowSetupOnDisplay, which reads gameDetails without a null
  // check.
  gameDetails = std::make_shared<BaseGameSettings>(miniGame->PlayersPerTeam, 999999, 999999, false);
  spawnRightTeam = miniGame->SpawnOpponent;
  if (miniGame->SpawnNets) SpawnNets();
  LoadUserPlayers();
  ShowSetupOnDisplay();
  State_WaitingToStart();
}

void GameplayController::ShowSetupOnDisplay() {
  if (!mainUI) return;
  mainUI->SetTimerActive(_useTimelimit);
  mainUI->SetBuzzerBeaterActive(gameDetails->BuzzerBeater());
  mainUI->SetSuddenDeathActive(isSuddenDeath);
}

void GameplayController::ReturnToMenu(const std::string& why) {
  Log::Error("GameplayController: " + why + "; returning to the menu");
  MainSceneLoader::ChangeScene(MenuSceneName);
}

// ---- flow ----

void GameplayController::ChangeState(GameState state) {
  // The shown state changes all pass through here, so entering Ended also drops the scheduled
  // calls, whichever path decided the match.
  gameState = state;
  if (state != GameState::Ended) return;
  CancelPendingOutcome();
  CancelPendingReleases();
}

// A decided match drops what a basket scheduled before the decision: a late "ResumeGame"
// would otherwise spawn the players and count in again after the banner.
void GameplayController::CancelPendingOutcome() {
  CancelInvoke("FinishGame");
  CancelInvoke("ResumeGame");
}

void GameplayController::SetGameState(GameState state) {
  switch (state) {
    case GameState::WaitingToStart:
      State_WaitingToStart();
      break;
    case GameState::Playing:
      StartGame();
      break;
    case GameState::Ended:
      // A request for Ended is not a guarantee of it: EndGame may wait for the ball or begin
      // sudden death instead. States without a case here are ignored.
      EndGame();
      break;
    default:
      break;
  }
}

void GameplayController::State_WaitingToStart() {
  ChangeState(GameState::WaitingToStart);
  // isSuddenDeath has to be set before this runs, or the tie-break would get 3 ticks instead of 5.
  _startupTick = IsMiniGame() ? MiniGameCountInTicks : (isSuddenDeath ? SuddenDeathCountInTicks : CountInTicks);
  if (mainUI) mainUI->UpdateCountInUI(_startupTick);
  _startupTimer = CountInTickSeconds;
}

void GameplayController::StartGame() {
  if (!IsMiniGame()) {
    // The random factor puts the ball's second coordinate between 2.75 and 4.5.
    SpawnKickOffBall({0.0f, 5.0f * Random::Range(0.55f, 0.9f)}, 0.9f);
    SetActorsActive(true);
  } else if (MiniGameController* mini = MiniGameController::Current()) {
    mini->StartGame();
  }
  ChangeState(GameState::Playing);
  // Clears a pause left over from before the count-in, since the clock does not run while this is
  // set.
  _pauseTimer = false;
}

void GameplayController::UpdateGameState() {
  if (IsMatchGameType()) {
    bool limitReached =
        _useScoreLimit && (leftTeamScore >= gameDetails->ScoreLimit() || rightTeamScore >= gameDetails->ScoreLimit());
    // The scores must already include the basket. With a limit of 11, a basket to 11:8 schedules
    // FinishGame, while 10:8 schedules ResumeGame. During a buzzer-beater wait the basket finishes
    // the match whatever the limit.
    Invoke(isBuzzerBeaterRunning || limitReached ? "FinishGame" : "ResumeGame", AfterBasketSeconds);
  } else if (IsMiniGame()) {
    Invoke("ResumeGame", AfterBasketSeconds);
  }
}

void GameplayController::ResumeGame() {
  // A mini-game is left alone here: clearing and counting in again would cut across the rounds its
  // own controller sets up.
  if (IsMiniGame()) return;
  ClearCurrentGame();
  SpawnPlayers();
  State_WaitingToStart();
}

void GameplayController::ShowBanner() {
  // Equal scores would show the left side as beaten, so both callers check for a difference first.
  if (matchEndAnimator) matchEndAnimator->SetPanel(leftTeamScore > rightTeamScore);
}

// May be called many times for one ending, since an expired clock calls it each frame while the
// state is Playing. Each call stops the actors and looks at the ball again. `ballAtRest` tells it
// that a ball off the floor has nevertheless finished its flight.
void GameplayController::EndGame(bool ballAtRest) {
  if (mainUI) {
    if (mainUI->powerFiller) mainUI->powerFiller->SetActive(false);
    if (mainUI->powerFiller_Bottom) mainUI->powerFiller_Bottom->SetActive(false);
  }
  if (IsMiniGame()) {
    SceneManager::LoadScene(Utility_PlayerPrefs::MENU_SCENE);
    return;
  }
  if (!IsMatchGameType()) return;

  SetActorsActive(false);
  BasketBallController* ball = ballRef;
  bool held = ball && ball->Owner;
  bool grounded = ball && ball->Grounded();
  // Without a ball nothing is in flight, so the match is decided now.
  bool inFlight = ball && !held && !grounded && !ballAtRest;
  // Sudden death does not wait for the ball. In regulation time a held or grounded ball can no
  // longer change the score, so the match is decided at once.
  if (!inFlight || isSuddenDeath) {
    if (leftTeamScore != rightTeamScore) {
      ShowBanner();
      ChangeState(GameState::Ended);
      StoreGameEndStatsTemp();
    } else if (!isSuddenDeath && gameState != GameState::WaitingToStart) {
      StartSuddenDeath();
    }
  } else if (!isBuzzerBeaterRunning) {
    StartRoutine(CheckBuzzerBeaterFinishBeforeGameEnd());
  }
}

bool GameplayController::BallCameToRest(float& restSeconds) const {
  BasketBallController* ball = ballRef;
  Rigidbody2D* body = ball && !ball->Owner ? ball->GetComponent<Rigidbody2D>() : nullptr;
  // Rest has to be unbroken: a missing or held ball, or one moving faster than BallRestSpeed, sets
  // the caller's total back to 0. The total grows by one frame's time per call, so this must be
  // called once a frame.
  if (!body || body->velocity().magnitude() > BallRestSpeed) {
    restSeconds = 0;
    return false;
  }
  restSeconds += Time::deltaTime();
  return restSeconds >= BallRestSeconds;
}

Routine GameplayController::CheckBuzzerBeaterFinishBeforeGameEnd() {
  if (isBuzzerBeaterRunning) co_return;
  isBuzzerBeaterRunning = true;
  float rest = 0;
  while (true) {
    co_await WaitForEndOfFrame{};
    // A ball come to rest off the floor (on the players' heads, on the rim) has ended its
    // flight: the decision must not wait for a landing that never comes.
    if (!currentBuzzerBeaterCompleted && BallCameToRest(rest)) {
      isBuzzerBeaterRunning = false;
      // Passing true makes the ball count as no longer in flight, so this call decides the match
      // instead of starting another wait.
      EndGame(true);
      co_return;
    }
    // BuzzerBallGrounded sets the flag when the ball lands, and StartSuddenDeath sets it to
    // release a routine that is still waiting.
    if (!currentBuzzerBeaterCompleted) continue;
    if (leftTeamScore != rightTeamScore)
      ShowBanner();
    else if (!isSuddenDeath)
      StartSuddenDeath();
    // Both flags are lowered so that a later ball in flight can be waited for from the beginning.
    currentBuzzerBeaterCompleted = false;
    isBuzzerBeaterRunning = false;
    co_return;
  }
}

void GameplayController::BuzzerBallGrounded() {
  // A decision that waits for the ball (the score limit reached with the ball up) must also
  // end when it lands, not only once the clock has run out, or the match would hang.
  if ((_useTimelimit && _currentGameTime <= 0) || isBuzzerBeaterRunning) {
    // Set before EndGame, so the waiting routine finishes at the end of its frame even when
    // EndGame has already made the decision.
    currentBuzzerBeaterCompleted = true;
    EndGame();
  }
}

void GameplayController::StartSuddenDeath() {
  // The landing and the waiting routine can both arrive here for the same tie; the second is
  // turned away, so the players are not spawned twice.
  if (isSuddenDeath) return;
  // Raised before InitializeGame, which reads it for the display and for the longer count-in.
  isSuddenDeath = true;
  currentBuzzerBeaterCompleted = true;
  // The tie decided the regulation time; what a basket scheduled before it no longer applies.
  CancelPendingOutcome();
  ClearCurrentGame();
  gameDetails->SetGameLengthInSeconds(0);
  // One above the tied score, so the next basket decides: at 20:20 the limit becomes 21. With the
  // length at 0, InitializeGame turns the clock off and this limit on.
  gameDetails->SetScoreLimit(leftTeamScore + 1);
  Log::Info(Log::Text("****INSIDE SUDDEN DEATH -8 :", _useScoreLimit ? "True" : "False"));
  InitializeGame(gameDetails);
}

void GameplayController::ShowMatchEndPanel() {
  // A mini-game shows no panel, but its listeners (commentary, the advert session) still
  // hear of the end, before the menu load (at once outside a frame) ends the match.
  if (IsMiniGame()) {
    Del_GameEnds.Raise();
    SceneManager::LoadScene(Utility_PlayerPrefs::MENU_SCENE);
    return;
  }
  if (mainUI) mainUI->ActivateGameEndUI(true);
  Del_GameEnds.Raise();
}

void GameplayController::SetGameplaySpeed(float gameSpeed) {
  // A request of 0.1 becomes 0.25 and 5 becomes 3, so this call cannot stop time, which would also
  // halt the timers in Update.
  _gameplaySpeed = Mathf::Clamp(gameSpeed, 0.25f, 3.0f);
  Time::SetTimeScale(_gameplaySpeed);
}

void GameplayController::ActivateTutorialObj() {
  if (gameplayTutorialObj) gameplayTutorialObj->SetActive(true);
}

void GameplayController::PiPProcessStart(bool leftFacing, Transform* camTarget) {
  if (IsMiniGame() || !mainUI) return;
  mainUI->ShowPiPView(true, leftFacing);
  if (PiPCameraController* pip = PiPCameraController::i) pip->DoPiPCameraMotion(camTarget);
}

void GameplayController::UpdateScore() {
  if (mainUI) mainUI->UpdateScoreUI();
}

void GameplayController::ResetThrowCoolDownTimers() {
  // Both sides start again from the same value and stay barred from throwing until
  // TickThrowCoolTime has brought them up to their own maximum.
  throwCoolTimeForUserPlayer = ThrowCoolDownRestart;
  userPlayerCanThrow = false;
  throwCoolTimeForAIPlayer = ThrowCoolDownRestart;
  aiPlayerCanThrow = false;
}

// ---- per frame ----

void GameplayController::TickTimers(float tick) {
  // The clock is ticked before the count-in, so the frame in which the count-in reaches 0 and play
  // starts takes nothing off the game time.
  TickCurrentGameTime(tick);
  TickStartUpTimer(tick);
  TickCheckClosestTeammate(tick);
  TickForUserPlayerThrowCoolTime(tick);
  TickForAIPlayerThrowCoolTime(tick);
}

void GameplayController::TickCurrentGameTime(float tick) {
  if (gameState != GameState::Playing || !_useTimelimit || _pauseTimer) return;
  // The tick is real time and would run at full speed in slow motion, so the clock is held while
  // the time scale is below this minimum.
  if (Time::timeScale() < MinClockTimeScale) return;
  _currentGameTime -= tick;
  // Under buzzer-beater rules an expired clock does not end the match here; the ball's landing
  // does, through BuzzerBallGrounded. The clock goes on below zero meanwhile.
  if (_currentGameTime <= 0 && !gameDetails->BuzzerBeater()) EndGame();
}

void GameplayController::TickStartUpTimer(float tick) {
  // 0 means that no count-in is running, which also keeps StartGame from being called again on
  // later frames.
  if (_startupTick <= 0) return;
  _startupTimer -= tick;
  if (_startupTimer > 0) return;
  --_startupTick;
  // Each tick starts from a full second and any overshoot is dropped. A count-in of 3 shows 2,
  // then 1, then 0 about a second apart, and play begins with the 0.
  _startupTimer = CountInTickSeconds;
  if (mainUI) mainUI->UpdateCountInUI(_startupTick);
  if (_startupTick == 0) StartGame();
}

// The cool-downs run in game time: the tick is real time, so it is not used here. While a
// side cools down its throw icon stops; once ready the display highlights it (once per period).
void GameplayController::TickThrowCoolTime(float& coolTime, float maxCoolTime, bool& canThrow, bool& iconAnimated) {
  if (!mainUI) return;
  if (coolTime < maxCoolTime) {
    coolTime += Time::deltaTime();
    canThrow = false;
    iconAnimated = false;
  } else {
    // Pinned to the maximum so that the overshoot of the last frame does not stay in the value.
    coolTime = maxCoolTime;
    canThrow = true;
    mainUI->HighlightCanThrowIcon();
  }
}

void GameplayController::TickForUserPlayerThrowCoolTime(float) {
  if (!mainUI) return;
  TickThrowCoolTime(throwCoolTimeForUserPlayer, maxThrowCoolTimeForUserPlayer, userPlayerCanThrow,
                    mainUI->animateThePlayerIcon);
}

void GameplayController::TickForAIPlayerThrowCoolTime(float) {
  if (!mainUI) return;
  TickThrowCoolTime(throwCoolTimeForAIPlayer, maxThrowCoolTimeForAIPlayer, aiPlayerCanThrow, mainUI->animateTheAIIcon);
}

// ---- away from the app ----

void GameplayController::OnApplicationPause(bool paused) {
  isGameInBackground = paused;
  // Called both ways: going to the background records the start time, and coming back charges for
  // the time between.
  CalculateGameLostFocusTime();
}

void GameplayController::CalculateGameLostFocusTime() {
  if (isGameInBackground) {
    // The tamper-resistant clock: setting the date back while away must not avoid the penalty.
    awayStartTime = SecureClock::UtcNow();
    return;
  }
  // A user still in onboarding is not charged for being away, in score or in clock time.
  if (NewUserStageController* stages = NewUserStageController::Current();
      stages && stages->currentUserStage == NewUserStage::UserInitialised)
    return;
  double away = (SecureClock::UtcNow() - awayStartTime).totalSeconds();
  if (away <= 0) return;
  if (away >= LongAwaySeconds)
    away = Random::Range(LongAwayMin, LongAwayMax + 1);
  else if (away < 1)
    away = 1;
  // One opposing dunk for about every 10 s: 4 s gives 0, 25 s gives 2 (4 points) and 35 s gives 4
  // (8 points).
  int n = static_cast<int>(std::nearbyint(away / 10.0));  // halves to even
  // Once the result is stored the score is final: the banner and the record must agree.
  bool resultStored = gameState == GameState::Ended || gameEndStasSaved || recordedProfileData;
  if (n > 0 && !resultStored) {
    rightTeamScore += 2 * n;
    rightTeamGameData.dunks += n;
  }
  // Compared with the clock as it stood before the absence, so it must come before the subtraction
  // below: with 30 s left, 40 s away sets the flag and 39 s does not.
  if (away >= _currentGameTime + TooMuchAwayMarginSeconds) tooMuchAwayTime = true;
  UpdateScore();
  // This too looks at the time from before the absence, so players are moved even when the
  // subtraction then uses up the rest of the clock.
  if (TimeRemaining() > 1) PositionPlayersAfterAwayTime();
  // May leave the clock negative. While the state is Playing with a time limit, the next clock
  // tick then ends the match, unless buzzer-beater rules leave that to the ball.
  _currentGameTime -= static_cast<float>(away);
}

void GameplayController::PositionPlayersAfterAwayTime() {
  // Entries whose player is gone, or that have no motor beneath them, are skipped.
  for (auto& player : _playerGOList)
    if (player)
      if (auto* motor = player->GetComponentInChildren<PlayerMotor>()) motor->SetRandomPositionAfterAppLoseFocus();
  if (ballRef) ballRef->SetRandomBallPositionAfterAppLoseFocus();
}

}  // namespace slamvik
