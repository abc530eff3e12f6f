/*
 * Prints a running account of a match. Observe, called once a frame, attaches to the current match
 * and its ball, prints state changes and tells the caller whether to go on. Between those calls
 * event handlers print grabs, throws, misses and baskets. The ball's thrown and dunk events merely
 * remember the player; the match's throw and score events then build their lines from that player,
 * so they rely on the ball's event having come first.
 */
#include "app/match_report.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_controller.h"
#include "src/match/player_motor.h"
#include "src/profile/player.h"

namespace slamvik {

void MatchReport::Print(const std::string& line) {
  std::fprintf(out_, "%s\n", line.c_str());
  // Flushed line by line, so a reader on a pipe sees each event as it happens.
  std::fflush(out_);
}

namespace {
// Frames a set of players must stand before they are reported standing.
constexpr int StandingFrames = 60;

PlayerMotor* MotorOf(const engine::Ref<GameObject>& player) {
  return player ? player->GetComponentInChildren<PlayerMotor>() : nullptr;
}
std::string Fixed(float v, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
  return buf;
}
// The side is read from the facing: a player who faces left belongs to the right side.
const char* SideOf(const PlayerMotor& m) { return m.facingLeft ? "right" : "left"; }
float BodyX(const PlayerMotor& m) { return m.Rigidbody() ? m.Rigidbody()->position().x : m.transform().position().x; }
const char* Judgement(ShotDeviation d) {
  switch (d) {
    case ShotDeviation::NoDeviation:
      return "on the perfect line";
    case ShotDeviation::NormalRandomized:
      return "in the good window";
    case ShotDeviation::ShortRandomized:
      return "short of the good window";
    case ShotDeviation::LongRandomized:
      return "past the good window";
    // Has no text of its own and shares the answer for a value outside the enum.
    case ShotDeviation::NormalNonManipulated:
      break;
  }
  return "unjudged";
}
}  // namespace

void MatchReport::WatchBall(GameplayController& gc) {
  BasketBallController* ball = gc.ballRef;
  // Runs every frame, so an unchanged ball must leave here; otherwise the kick-off line would be
  // printed each time.
  if (watchedBall_.get() == ball) return;
  watchedBall_ = ball;
  // Dropped before the null check, so the handlers of the previous ball are gone even when no new
  // ball has come.
  grabConnection_.Disconnect();
  thrownConnection_.Disconnect();
  missConnection_.Disconnect();
  dunkConnection_.Disconnect();
  if (!ball) return;
  Vector3 at = ball->transform().position();
  Print(Log::Text("kick-off: the ball at (", Fixed(at.x, 2), ", ", Fixed(at.y, 2), ")"));
  grabConnection_ = ball->Del_OnBallGrabbed.Subscribe([this](PlayerMotor* m) {
    if (m) Print(Log::Text("ball taken by a ", SideOf(*m), " side player at x ", Fixed(BodyX(*m), 2)));
  });
  thrownConnection_ = ball->Del_OnBallThrown.Subscribe([this](PlayerMotor* m) { thrower_ = m; });
  dunkConnection_ = ball->Del_OnDunkScore.Subscribe([this](PlayerMotor* m) { dunker_ = m; });
  missConnection_ = ball->Del_OnThrowMiss.Subscribe([this](bool) { Print("the throw missed"); });
}

void MatchReport::PrintThrow(int zone) {
  PlayerMotor* m = thrower_;
  // Set by the ball's thrown event; without it there is no one to describe. The charge values
  // below are read from the motor at this moment, not stored with the throw.
  if (!m) return;
  Print(Log::Text("throw by a ", SideOf(*m), " side player from x ", Fixed(BodyX(*m), 2), " (",
                  DistanceToNetName(m->tempDistToNet), "): released after ", Fixed(m->chargeThrowTimer, 3),
                  " s, good window ", Fixed(m->minGoodShotInSeconds, 3), " to ", Fixed(m->maxGoodShotInSeconds, 3),
                  " s, ", Judgement(m->shotDeviation), "; zone ", zone));
}

// Match time as minutes and seconds played: regulation time, or the sudden death.
std::string MatchReport::MatchTime(const GameplayController& gc) {
  if (gc.isSuddenDeath) return "in sudden death";
  float played = gc.gameDetails ? static_cast<float>(gc.gameDetails->GameLengthInSeconds()) - gc.TimeRemaining() : 0;
  // Rounded to tenths before it is split, so the carry comes out right: 119.96 s gives 1200 tenths
  // and 2:00.0, and 83.46 s gives 835 tenths and 1:23.5. Time below zero counts as 0.
  int tenths = static_cast<int>(std::lround(std::max(0.0f, played) * 10));
  char buf[32];
  std::snprintf(buf, sizeof buf, "at %d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
  return buf;
}

void MatchReport::PrintBasket(const GameplayController& gc, bool dunk) {
  // The points are the rise since the last basket, so lastLeft_ and lastRight_ must still hold the
  // old score. From 4:3 to 4:6 left is 0 and right is 3: three points for the right side.
  int left = gc.leftTeamScore - lastLeft_, right = gc.rightTeamScore - lastRight_;
  const char* side = left > 0 ? "left" : right > 0 ? "right" : "no";
  PlayerMotor* scorer = dunk ? dunker_.get() : thrower_.get();
  // Falls back to naming just the side when the scorer or the scorer's profile is not known.
  std::string who = scorer && scorer->playerID
                        ? scorer->playerID->FirstName + " " + scorer->playerID->SecondName + " of the " + side + " side"
                        : std::string("the ") + side + " side";
  Print(Log::Text("basket ", MatchTime(gc), ": a ", dunk ? "dunk" : "throw", " by ", who, " for ",
                  left > 0 ? left : right, " points; score ", gc.leftTeamScore, ":", gc.rightTeamScore));
}

void MatchReport::PrintFinal(const GameplayController& gc, const char* how) {
  if (!gc._playerGOList.empty()) Print("players at the end: " + PlayersLine(gc));
  Print(Log::Text("final score ", gc.leftTeamScore, ":", gc.rightTeamScore, " (clock ", gc.TimeRemaining(), " s; ", how,
                  ")"));
}

void MatchReport::PrintStopped(const char* why) {
  if (GameplayController* gc = watched_.get()) PrintFinal(*gc, why);
}

std::string MatchReport::PlayersLine(const GameplayController& gc) const {
  std::string line;
  for (const auto& player : gc._playerGOList) {
    PlayerMotor* motor = MotorOf(player);
    Rigidbody2D* body = motor ? motor->Rigidbody() : nullptr;
    if (!body) continue;
    Vector2 p = body->position();
    char buf[160];
    // DeltaAngle folds the rotation into half a turn either way, so 350 degrees prints as -10. The
    // separator depends on the text so far, not on the index, so a skipped player leaves no stray
    // one.
    std::snprintf(buf, sizeof buf, "%s%s side at (%.2f, %.2f), tilted %.1f deg, %s", line.empty() ? "" : "; ",
                  motor->facingLeft ? "right" : "left", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(Mathf::DeltaAngle(0, body->rotation())),
                  motor->Grounded() ? "on its feet" : "off the ground");
    line += buf;
  }
  return line;
}

void MatchReport::ObservePlayers(const GameplayController& gc) {
  std::vector<uint64_t> ids;
  for (const auto& player : gc._playerGOList)
    if (player) ids.push_back(player->instanceId());
  // A different list of ids means the players were placed anew, so the count starts over and the
  // line may be printed again.
  if (ids != players_) {
    players_ = ids;
    standingFrames_ = 0;
    standingReported_ = false;
  }
  // Without the test for an empty list, the loop below would find all of no players standing.
  if (standingReported_ || players_.empty()) return;
  bool allStand = true;
  for (const auto& player : gc._playerGOList) {
    PlayerMotor* motor = MotorOf(player);
    Rigidbody2D* body = motor ? motor->Rigidbody() : nullptr;
    // A player without a motor or body counts as not standing; the order of the tests keeps a null
    // body from being read.
    allStand = allStand && body && motor->Grounded() && body->velocity().magnitude() < 0.1f;
  }
  // The frames must follow each other: one moving player after 59 still frames sets the count back
  // to 0.
  standingFrames_ = allStand ? standingFrames_ + 1 : 0;
  if (standingFrames_ < StandingFrames) return;
  standingReported_ = true;
  Print("players standing: " + PlayersLine(gc));
}

MatchReport::Outcome MatchReport::Observe() {
  GameplayController* gc = GameplayController::Current();
  // No match means Running until the first one was seen, and Left afterwards.
  if (!gc) return sawMatch_ ? Outcome::Left : Outcome::Running;
  if (watched_.get() != gc) {
    watched_ = gc;
    sawMatch_ = true;
    lastState_.reset();
    endPanelOpened_ = false;
    endConnection_ = gc->Del_GameEnds.Subscribe([this] { endPanelOpened_ = true; });
    throwConnection_ = gc->Del_ThrowMade.Subscribe([this](int zone) { PrintThrow(zone); });
    scoreConnection_ = gc->Del_Score.Subscribe([this, gc](bool dunk, int) {
      // Must come before the two lines below, which overwrite the score it compares with.
      PrintBasket(*gc, dunk);
      lastLeft_ = gc->leftTeamScore;
      lastRight_ = gc->rightTeamScore;
    });
    // Starts from the score as found, so points already on the board are not credited to the first
    // basket.
    lastLeft_ = gc->leftTeamScore;
    lastRight_ = gc->rightTeamScore;
  }
  if (!lastState_ || *lastState_ != gc->gameState) {
    lastState_ = gc->gameState;
    Print(Log::Text("match state ", GameStateName(gc->gameState), " (clock ", gc->TimeRemaining(), " s, score ",
                    gc->leftTeamScore, ":", gc->rightTeamScore, gc->isSuddenDeath ? ", sudden death" : "", ")"));
  }
  WatchBall(*gc);
  ObservePlayers(*gc);
  // The state alone is not enough: the end event must have fired as well, so the run goes on for
  // the frames between the two.
  if (gc->gameState == GameState::Ended && endPanelOpened_) {
    PrintFinal(*gc, "match ended");
    return Outcome::Ended;
  }
  // Without players, baskets or anyone pressing buttons nobody can score, so a tie after the
  // clock, or the wait for a ball that never lands, would last for ever.
  bool clockOut = gc->_useTimelimit && gc->_currentGameTime <= 0;
  bool noPlayers = gc->_playerGOList.empty();
  // Both baskets must be missing; with one left somebody can still score.
  bool noBaskets = !gc->leftNetTarget && !gc->rightNetTarget;
  if (gc->gameState == GameState::Playing && (noPlayers || noBaskets) && (clockOut || gc->isSuddenDeath)) {
    PrintFinal(*gc, noPlayers ? "no players on the court: nothing can decide the match"
                              : "no baskets on the court: nothing can decide the match");
    return Outcome::Stalled;
  }
  return Outcome::Running;
}

}  // namespace slamvik
