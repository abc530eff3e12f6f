// The match controller's scoring, statistics and result: baskets and their effects, the dunk
// streaks, what the ball, the motor and the limbs report, the end-of-match statistics and the
// result written into the profile.

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/sdk/haptics.h"
#include "src/competitions/match_end_info.h"
#include "src/competitions/tournament_round.h"
#include "src/match/ai_controller.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/camera_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/net_controller.h"
#include "src/match/player_controller.h"
#include "src/online/data_manager.h"
#include "src/presentation/emote_controller.h"
#include "src/presentation/gameplay_particle_controller.h"
#include "src/presentation/main_ui.h"
#include "src/profile/analytics_level.h"
#include "src/profile/championship.h"
#include "src/profile/game_result_tracker.h"
#include "src/profile/level.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/new_user_stage.h"
#include "src/shell/analytics_controller.h"
#include "src/shell/game_settings.h"
#include "src/shell/my_ga_event_logger.h"

namespace slamvik {

namespace {
// How hard the camera shakes is fixed; only the length varies, drawn between the two limits below
// for each basket.
constexpr float BasketShakeAmount = 0.25f;
constexpr float BasketShakeMinSeconds = 1, BasketShakeMaxSeconds = 2;
// The court whose spotlights burst at a dunk, and how far above the basket.
constexpr int SpotLightsCourtIndex = 9;
constexpr float SpotLightsHeight = 6;
// Matched by equality in DunkInARowUpdate, so the fourth dunk of a streak shows nothing and the
// fifth shows the big explosion.
constexpr int StreakSmall = 3, StreakBig = 5;
constexpr int StreakExplosionAmount = 2500;
// Coins for a championship win as a multiple of the stage's entry fee: a fee of 100 pays 200.
constexpr int ChampionshipWinFeeFactor = 2;

// An effect point of the basket; the basket itself when the point is missing.
Vector3 PointOf(const Ref<GameObject>& point, const NetController* net) {
  // Falls back in two steps, from the effect point to the basket's own position and then to the
  // origin, so callers may pass a missing point or a null basket.
  if (point) return point->transform().position();
  return net ? net->transform().position() : Vector3{};
}

// These three tests cover the same numbers as IsMatchGameType in the header; a new match type has
// to be added in both places.
bool IsLeague(int gameType) { return gameType == 1; }
bool IsTournament(int gameType) { return gameType == 4; }
bool IsChampionship(int gameType) { return gameType == 5; }
}  // namespace

// ---- baskets ----

bool GameplayController::TryTeamScored(InPlayTeam team, NetController* netReference) {
  // The ball may be missing. The basket then still counts, as a throw: `dunk` stays false and the
  // steps that need the ball are skipped.
  BasketBallController* ball = ballRef;
  // A player cannot dunk into his own side's basket; a free ball counts in either.
  if (ball && ball->GetCurrentTeamHolder() == team) return false;
  // An owner at this moment means the ball went in while still held, which is what makes it a
  // dunk. The value is taken once here, so scoring, effects, streaks and emotes below all agree
  // even after the ball has been told of the basket.
  bool dunk = ball && ball->Owner;
  int points = 2;
  // `team` names the side whose basket was hit, so the points go to the other side. With the left
  // side on 10, a free ball into the right basket while userPlayerZone is the triple area makes it
  // 13; a dunk from the same zone makes it 12.
  if (team == InPlayTeam::Right) {
    points = !dunk && userPlayerZone == PlayerZoneForPoints::TriplePoinsArea ? 3 : 2;
    leftTeamScore += points;
  } else if (team == InPlayTeam::Left) {
    points = !dunk && aiPlayerZone == PlayerZoneForPoints::TriplePoinsArea ? 3 : 2;
    rightTeamScore += points;
  }
  // The camera, the display and the particle controller are each optional here; a scene without
  // one of them still scores. A missing hoop anchor reaches the camera as a null target.
  if (CameraController* camera = CameraController::Current()) {
    camera->DoScreenShake(Random::Range(BasketShakeMinSeconds, BasketShakeMaxSeconds), BasketShakeAmount);
    camera->DoDunkCameraMotion(
        netReference && netReference->hoopAnchor ? &netReference->hoopAnchor->transform() : nullptr, points);
  }
  if (mainUI) mainUI->LoadPlayerFaceIconsToScoreBoard(team, points);
  OnScoreParticleEffects(netReference, points);
  if (dunk) {
    DunkScoreVFX(netReference);
    // `dunk` can only be true with a ball, so the ball needs no check of its own here. Its
    // position change is handed over for the backboard to judge whether it breaks.
    if (netReference) netReference->TryBreakBackboard(ball->PositionDelta());
  } else if (particleController && netReference) {
    particleController->EmitOnThrowScore(15, PointOf(netReference->dunkGroundCrackPos, netReference),
                                         Quaternion::identity());
  }
  if (mainUI) mainUI->ShowScorePointsText(points, dunk);
  isItADunk = dunk;
  // Gets the basket's side, not the scorer's, like this method itself.
  DunkInARowUpdate(team, dunk, netReference);
  // No emotes in sudden death or once the clock has run out.
  if (!IsMiniGame() && TimeRemaining() > 0)
    if (EmoteController* emotes = EmoteController::Current()) emotes->EmoteProcessStart(team, points, isItADunk);

  // Runs only after the points have been added above, so the display gets the new score.
  UpdateScore();
  // Holding the players also cancels delayed releases from the last kick-off, so no computer
  // player starts moving again during the pause after the basket.
  SetActorsActive(false);
  ResetThrowCoolDownTimers();
  if (ball) ball->OnScored(netReference);
  // A three-pointer shows the thrower in the picture-in-picture view, after the basket is told.
  if (PlayerMotor* thrower = points == 3 && ball ? ball->_lastHolder.get() : nullptr)
    if (Rigidbody2D* head = thrower->headRigidbody2D_4PiPCam) PiPProcessStart(thrower->facingLeft, &head->transform());
  // Raised before UpdateGameState, which schedules the decision or the next count-in, so the flow
  // code already finds the timer paused.
  _pauseTimer = true;
  UpdateGameState();
  return true;
}

void GameplayController::OnScoreParticleEffects(NetController* netReference, int scoreValue) {
  // The pulse comes before the check for effects, so the device still reacts when there is no
  // particle controller or basket.
  Haptics::Current().Pulse(HapticPulse::Heavy);
  GameplayParticleController* fx = particleController;
  if (!fx || !netReference) return;
  const Quaternion none = Quaternion::identity();
  fx->EmitDunkLightning(12, PointOf(netReference->dunkLightningPos, netReference), none);
  Vector3 at = PointOf(netReference->dunkPointsPos, netReference);
  // Any value other than 3 takes the two-point bursts. The caller passes only 2 or 3.
  if (scoreValue == 3) {
    fx->EmitDunkScore3(5, at, none);
    fx->EmitDunkScore3_Beams(10, at, none);
    fx->EmitDunkScore3_Sparkles(22, at, none);
  } else {
    fx->EmitDunkScore2(5, at, none);
    fx->EmitDunkScore2_Beams(10, at, none);
    fx->EmitDunkScore2_Sparkles(22, at, none);
  }
}

void GameplayController::DunkScoreVFX(NetController* netReference) {
  // Comes on top of the heavy pulse from OnScoreParticleEffects, which TryTeamScored calls first
  // for every basket.
  Haptics::Current().Pulse(HapticPulse::Success);
  GameplayParticleController* fx = particleController;
  if (!fx || !netReference) return;
  const Quaternion none = Quaternion::identity();
  Vector3 at = PointOf(netReference->dunkGroundCrackPos, netReference);
  fx->EmitOnDunkSwirl(8, at, none);
  fx->EmitOnDunkSparkles(30, at, none);
  fx->EmitOnDunkBeams(15, at, none);
  // Needs a loaded court; without one the spotlights are left out and the other dunk bursts have
  // already been sent.
  if (currentLevel && currentLevel->Index == SpotLightsCourtIndex)
    fx->EmitOnSpotLightsBreaking(1300, netReference->transform().position() + Vector3{0, SpotLightsHeight, 0}, none);
}

// The right basket is the user's target, so a basket there ends the computer side's streak
// (aiDunksInARow counts the user's dunks and userDunksInARow the computer's).
void GameplayController::DunkInARowUpdate(InPlayTeam team, bool dunk, NetController* netReference) {
  // A basket always clears the defending side's count, dunk or not, and raises the attacking
  // side's only for a dunk. Two dunks into the right basket leave aiDunksInARow at 2, and a third
  // makes it 3; a basket on the left then sets it back to 0.
  if (team == InPlayTeam::Right) {
    userDunksInARow = 0;
    if (dunk) ++aiDunksInARow;
  } else if (team == InPlayTeam::Left) {
    aiDunksInARow = 0;
    if (dunk) ++userDunksInARow;
  }
  GameplayParticleController* fx = particleController;
  Vector3 at = PointOf(netReference ? netReference->dunkPointsPos : Ref<GameObject>{}, netReference);
  // After a basket on either side one of the two counters is 0, so at most one of them can match
  // here and the order of the tests doesn't matter.
  if (userDunksInARow == StreakSmall || aiDunksInARow == StreakSmall) {
    if (fx) fx->EmitOnDunkInARow3Explosion(StreakExplosionAmount, at, Quaternion::identity());
  } else if (userDunksInARow == StreakBig || aiDunksInARow == StreakBig) {
    if (fx) fx->EmitOnDunkInARow5Explosion(StreakExplosionAmount, at, Quaternion::identity());
    // The reset stands outside the effects check, so the streak starts over at five even without a
    // particle controller. The next dunk counts as 1.
    userDunksInARow = 0;
    aiDunksInARow = 0;
  }
}

void GameplayController::ResetDunkInARowCounter(bool user) { (user ? userDunksInARow : aiDunksInARow) = 0; }

void GameplayController::OnScored(bool boo, int i) { Del_Score.Raise(boo, i); }

void GameplayController::OnSmashedBoard() { Del_BackboardBreak.Raise(); }

// ---- what the ball, the motor and the limbs report ----

void GameplayController::PlayerZoneForPointsUpdate() {
  // A side without an active player keeps the zone it had before.
  if (PlayerController* user = activeUserTeamPlayer) userPlayerZone = user->CheckPlayerPosAndUpdateScoreZone();
  if (AI_Controller* ai = activeAITeamPlayer) aiPlayerZone = ai->CheckPlayerPosAndUpdateScoreZone_AI();
}

void GameplayController::BallHasThrown(GameObject* thrower) {
  PlayerZoneForPointsUpdate();
  // The reported object may be a child of the player, so the controls are looked up through its
  // parents. A null thrower finds neither control and ends up raising zone 0.
  auto* user = thrower ? thrower->GetComponentInParent<PlayerController>() : nullptr;
  auto* ai = thrower ? thrower->GetComponentInParent<AI_Controller>() : nullptr;
  int zone = 0;
  // One player can carry both controls, so the enabled one decides whose zone and cool-down are
  // used. The user control is asked first: with both enabled, the throw counts as the user's.
  if (user && user->isActiveAndEnabled()) {
    zone = static_cast<int>(userPlayerZone);
    throwCoolTimeForUserPlayer = ThrowCoolDownRestart;
    userPlayerCanThrow = false;
  } else if (ai && ai->isActiveAndEnabled()) {
    zone = static_cast<int>(aiPlayerZone);
    throwCoolTimeForAIPlayer = ThrowCoolDownRestart;
    aiPlayerCanThrow = false;
  }
  // Raised last, so listeners already see the refreshed zones and the restarted cool-down.
  Del_ThrowMade.Raise(zone);
}

// The conditional picks the record by reference, so the increment lands in the member itself and
// not in a copy. The other counters below work the same way.
void GameplayController::AddDunk(bool leftTeam) { ++(leftTeam ? leftTeamGameData : rightTeamGameData).dunks; }
void GameplayController::AddTotalPoints(bool leftTeam) {
  // Adds one per call, whatever the basket was worth. The score itself is kept apart, in
  // leftTeamScore and rightTeamScore.
  ++(leftTeam ? leftTeamGameData : rightTeamGameData).totalPoints;
}
void GameplayController::AddShotTaken(bool leftTeam) { ++(leftTeam ? leftTeamGameData : rightTeamGameData).shotsTaken; }
void GameplayController::AddBallSteal(bool leftTeam) { ++(leftTeam ? leftTeamGameData : rightTeamGameData).ballSteals; }
void GameplayController::AddRebound(bool leftTeam) { ++(leftTeam ? leftTeamGameData : rightTeamGameData).rebounds; }
void GameplayController::AddPass(bool leftTeam) { ++(leftTeam ? leftTeamGameData : rightTeamGameData).passes; }

// ---- the result ----

bool GameplayController::CheckForPlayerWin() const {
  // The comparison is strict, so a tie is not a win for either side: 10 to 10 gives false
  // whichever side the user plays.
  return playerLeftTeam ? leftTeamScore > rightTeamScore : rightTeamScore > leftTeamScore;
}

void GameplayController::StoreGameEndStatsTemp() {
  // The flag is set further down, once the profile and the panel counters are written; a second
  // call after that changes nothing.
  if (gameEndStasSaved) return;
  // A tie is reported as a loss, in line with the strict comparison in CheckForPlayerWin.
  if (AnalyticsController* analytics = AnalyticsController::Current())
    analytics->LevelFinish(AnalyticsLevelOf(currentLevel.get()), rightTeamScore >= leftTeamScore
                                                                     ? AnalyticsController::GameResult::Lose
                                                                     : AnalyticsController::GameResult::Win);
  if (MatchEndInfo* info = MatchEndInfo::Current()) info->Init(leftTeamScore, rightTeamScore);

  // Read before the holder check because the progression event at the end needs it even without a
  // profile.
  int playersPerTeam = PlayersPerTeam();
  if (MainGameDataHolder* holder = MainGameDataHolder::Current(); holder && holder->ProfileData) {
    // The end statistics land with the rest of the result (RecordProfileData commits).
    holder->BeginMatchResult();
    OfflineProfileData& profile = *holder->ProfileData;
    // The same dunk count goes into two separate profile totals; both must be fed or they drift
    // apart.
    profile.AddDunks(leftTeamGameData.dunks);
    profile.AddTotalDunks(leftTeamGameData.dunks);
    profile.AddTotalShotsTaken(leftTeamGameData.shotsTaken);
    // A win in the cup stage is counted twice on purpose of the two tallies: once as a
    // championship game and once as a cup game. Without a stage asset only the first is counted.
    if (IsChampionship(gameType) && leftTeamScore > rightTeamScore) {
      holder->ChampionshipGameWon();
      auto stage = GameSettings::Current()->GetDataAsset<ChampionshipMode::Stage>(GameSettings::ChampionshipStageKey);
      if (stage && stage->StageType == ChampionshipMode::Stage::CupStage) holder->CupGameWon();
    }
    // Only sizes 1 to 3 have a tally; any other team size is left uncounted. PlayersPerTeam gives
    // 1 without match settings, so such a match counts as 1v1.
    if (playersPerTeam == 3)
      profile.Add3v3GamesPlayed(gamePlayed);
    else if (playersPerTeam == 2)
      profile.Add2v2GamesPlayed(gamePlayed);
    else if (playersPerTeam == 1)
      profile.Add1v1GamesPlayed(gamePlayed);
  }

  // The panel gets copies of the counters, so anything added to the match statistics after this
  // point won't show there.
  if (mainUI) {
    mainUI->lDunkCounter_TEMP = leftTeamGameData.dunks;
    mainUI->lShotsCounter_TEMP = leftTeamGameData.shotsTaken;
    mainUI->lBallStealCounter_TEMP = leftTeamGameData.ballSteals;
    mainUI->lReboundCounter_TEMP = leftTeamGameData.rebounds;
    mainUI->lPassesCounter_TEMP = leftTeamGameData.passes;
    mainUI->rDunkCounter_TEMP = rightTeamGameData.dunks;
    mainUI->rShotsCounter_TEMP = rightTeamGameData.shotsTaken;
    mainUI->rBallStealCounter_TEMP = rightTeamGameData.ballSteals;
    mainUI->rReboundCounter_TEMP = rightTeamGameData.rebounds;
    mainUI->rPassesCounter_TEMP = rightTeamGameData.passes;
  }
  gameEndStasSaved = true;

  // Sent even without a profile or a display. The last argument packs the score into one string:
  // 12 to 9 becomes "U12_9OP". A missing court gives an empty name and a prize of 0.
  MyGAEventLogger::Current()->LogProgressionEvent(
      leftTeamScore > rightTeamScore ? MyGAEventLogger::LevelProgressStatus::Win
                                     : MyGAEventLogger::LevelProgressStatus::Lose,
      std::to_string(gameType), currentLevel ? currentLevel->Name : std::string(), std::to_string(playersPerTeam),
      currentLevel ? currentLevel->Prize : 0,
      "U" + std::to_string(leftTeamScore) + "_" + std::to_string(rightTeamScore) + "OP");
}

void GameplayController::RecordProfileData() {
  if (recordedProfileData) return;
  // Marked first: whatever the writing below reaches (a level-up, a pack), it runs once.
  recordedProfileData = true;
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder || !holder->ProfileData) return;
  // Everything the match writes lands together or not at all.
  MainGameDataHolder::MatchResultUnit unit(*holder);
  OfflineProfileData& profile = *holder->ProfileData;
  holder->AddBallSteal(leftTeamGameData.ballSteals);
  holder->AddPointScored(leftTeamScore);
  holder->AddGamesPlayed(1);

  GameSettings* settings = GameSettings::Current();
  // The court is read from the cross-scene settings, not from currentLevel, and may be missing;
  // the counts that don't depend on it are written first.
  std::shared_ptr<Level> court = settings->GetDataAsset<Level>(GameSettings::GameplayLevelKey);
  // Decided once, so the round, the championship and the rewards below all follow the same
  // verdict.
  bool won = CheckForPlayerWin();

  if (IsTournament(gameType)) {
    UserTournament* tournament = profile.userTournament.get();
    // The round index comes from the saved profile, so both its range and the entry itself are
    // checked before use.
    if (tournament && tournament->currentRound >= 0 &&
        tournament->currentRound < static_cast<int>(tournament->roundResults.size()) &&
        tournament->roundResults[tournament->currentRound]) {
      RoundResult& round = *tournament->roundResults[tournament->currentRound];
      // The conditional yields one of the two counters by reference and the increment applies to
      // that one. A tie lands in the losses.
      ++(won ? round.userWins : round.userLoses);
      // Kept at once: the series screen comes after a scene change the app may not survive.
      holder->SaveUserTournament(false);
    } else {
      Log::Warning("GameplayController: a tournament game ended without a running tournament round; not counted");
    }
    // Independent of the profile's round above: the game is added to the series list even when no
    // running round was found.
    if (TournamentRound* series = TournamentRound::Current())
      series->matches.emplace_back(leftTeamScore, rightTeamScore, leftTeamGameData, rightTeamGameData);
  }
  if (IsChampionship(gameType)) {
    if (UserChampionship* championship = profile.userChampionship.get()) {
      ++(won ? championship->Wins : championship->Losses);
      championship->TotalPoints += leftTeamGameData.totalPoints;
      championship->Dunks += leftTeamGameData.dunks;
      championship->ShotsTaken += leftTeamGameData.shotsTaken;
      championship->BallSteals += leftTeamGameData.ballSteals;
      championship->Rebounds += leftTeamGameData.rebounds;
      championship->Passes += leftTeamGameData.passes;
    } else {
      Log::Warning("GameplayController: a championship game ended without a running championship; not counted");
    }
  }

  // The counts above are already written at this point; only what depends on the court is dropped.
  if (!court) {
    Log::Warning("GameplayController: no court for this match; no winnings, XP, coins or pack recorded");
    // Repeats the save from the end of the method, which this early return would skip.
    if (IsChampionship(gameType) && profile.userChampionship) holder->SaveUserChampionship(false);
    return;
  }

  // Averages the computer skill over the listed players, rounded down: two players with levels 3
  // and 4 give 3.5, so difficulty 3. A player without a computer control still counts in the
  // divisor and adds 0. An empty list gives 0 instead of dividing by zero.
  int players = 0;
  float skill = 0;
  for (const auto& player : _playerGOList) {
    if (!player) continue;
    ++players;
    if (auto* ai = player->GetComponentInChildren<AI_Controller>(true)) skill += ai->AISkillLevel;
  }
  int difficulty = players > 0 ? static_cast<int>(std::floor(skill / static_cast<float>(players))) : 0;
  if (GameResultTracker* tracker = holder->gameResultTracker)
    tracker->OnGameEnd(difficulty, court->Index, leftTeamScore, rightTeamScore);

  MatchEndInfo* info = MatchEndInfo::Current();
  if (won) {
    DataManager::Current()->ReportWinnings(court->Index, court->Prize);
    holder->AddWinnings(court->Index, court->Prize);
    holder->AddGamesWon(1);
    holder->AddXP(court->XpMatchWon);
    // Coins and packs depend on the game type. A tournament win matches neither branch, so it gets
    // the winnings, the won game and the XP above, but no coins or pack from this block.
    if (IsLeague(gameType)) {
      int coins = court->Prize;
      // The bonus is a percentage of the prize and applies only when positive. A prize of 50 with
      // a bonus of 5 gives 2.5, which rounds to 2, so 52 coins are paid.
      if (int bonus = holder->GetBonus(); bonus > 0)
        coins += static_cast<int>(std::nearbyint(court->Prize * bonus / 100.0));  // halves to even
      holder->AddCoins(coins, nullptr, true);
      // Until the user reaches the starter-pack stage, a league win gives the fixed chest 1,
      // whether or not the gatcha system is enabled. Later wins draw a pack by court, and only
      // with that system on.
      if (profile.userProfile->userStage < static_cast<int>(NewUserStage::StarterPackClaimed)) {
        holder->AddUserChest(1, true);
        if (info) info->packId = 1;
      } else if (holder->enableGatchaSystem) {
        int pack = holder->AwardLevelReward(court->Id);
        if (info) info->packId = pack;
      }
    } else if (IsChampionship(gameType)) {
      auto stage = settings->GetDataAsset<ChampionshipMode::Stage>(GameSettings::ChampionshipStageKey);
      // A missing stage pays 0 but does not stop the rest of the result from being recorded.
      int coins = stage ? ChampionshipWinFeeFactor * stage->EntryFee : 0;
      if (!stage) Log::Warning("GameplayController: a championship win without its stage; no coins");
      // Changes the championship in memory only; the save at the end of the method keeps it.
      if (profile.userChampionship) profile.userChampionship->Winnings += coins;
      holder->AddCoins(coins, nullptr, true);
    }
  } else {
    // Reached by ties as well as losses, in every game type. The pack's id is only passed on to
    // the match-end carrier here, if there is one.
    int pack = holder->RandomLevelReward(court->Id);
    if (info) info->packId = pack;
    holder->AddXP(court->XpMatchLost);
  }
  // The championship's counts and winnings are kept at once, like the tournament's.
  if (IsChampionship(gameType) && profile.userChampionship) holder->SaveUserChampionship(false);
}

}  // namespace slamvik
