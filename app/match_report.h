#pragma once
// Follows the match from outside, once per frame: prints each state change, where the
// players stand once they have stood still for a second after being placed, every grab,
// throw (its charge against the good window, its judgement and its zone), miss and basket
// (with its match time, scorer, points and kind), and, once per match, the final score with
// the count of possessions (a grab by the side that did not hold the ball last) to standard
// output, and tells the headless loop when there is nothing left to run.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "src/match/game_state.h"

namespace slamvik {

class GameplayController;
class PlayerMotor;

class MatchReport final {
 public:
  enum class Outcome { Running, Ended, Stalled, Left };

  explicit MatchReport(std::FILE* out) : out_(out) {}
  // Call after every frame.
  Outcome Observe();
  bool sawMatch() const { return sawMatch_; }
  // The run stops before the match has ended (its frame limit): the score so far.
  void PrintStopped(const char* why);

 private:
  void Print(const std::string& line);
  void PrintFinal(const GameplayController& gc, const char* how);
  void ObservePlayers(const GameplayController& gc);
  std::string PlayersLine(const GameplayController& gc) const;
  void WatchBall(GameplayController& gc);
  void PrintThrow(int zone);
  void PrintBasket(const GameplayController& gc, bool dunk);
  static std::string MatchTime(const GameplayController& gc);

  std::FILE* out_;
  engine::Ref<GameplayController> watched_;
  engine::ScopedConnection endConnection_, throwConnection_, scoreConnection_;
  engine::Ref<engine::Object> watchedBall_;
  engine::ScopedConnection grabConnection_, thrownConnection_, missConnection_, dunkConnection_;
  engine::Ref<PlayerMotor> thrower_, dunker_;
  int lastLeft_ = 0, lastRight_ = 0;
  std::optional<GameState> lastState_;
  bool endPanelOpened_ = false;
  bool finalPrinted_ = false;
  int possessions_ = 0;
  std::optional<bool> lastHolderSide_;  // facingLeft of the ball's last holder
  bool sawMatch_ = false;
  std::vector<uint64_t> players_;  // the players last placed, by object id
  int standingFrames_ = 0;
  bool standingReported_ = false;
};

}  // namespace slamvik
