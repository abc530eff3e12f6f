#pragma once
// Turns the notifications the profile keeps into the level-up rewards and the league-end
// popup. When the profile is loaded it asks the server for the user's notifications; each
// time the stored list changes it reads every notification: level-ups by level, league
// results by leaderboard (the newest result of each wins), and deletes what it has handed
// on. The screens that show them belong to higher libraries and take them through
// OnUserLeveledUp and OnLeagueResults; while nobody listens to one of them, notifications
// of that kind stay stored for later. One per menu scene.

#include <vector>

#include "engine/core/event.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

// A league result from a LeaderboardReward notification ("index,rank,winnings,coins,cash").
struct LeaderboardNotification {
  LeaderboardNotification(int id, int index, int rank, int winnings, int coins, int cash)
      : Id(id), Index(index), Rank(rank), Winnings(winnings), Coins(coins), Cash(cash) {}
  int Id, Index, Rank, Winnings, Coins, Cash;
};

class UserNotificationsManager final : public SingleInstance<UserNotificationsManager> {
 public:
  void Awake() override;

  // The levels reached, for the level-up rewards.
  static inline Event<const std::vector<int>&> OnUserLeveledUp;
  // The league results (one a leaderboard), for the league-end popup.
  static inline Event<const std::vector<LeaderboardNotification>&> OnLeagueResults;

  std::vector<int> levelUps;
  std::vector<LeaderboardNotification> leaderboardNotifications;
  // Set by the ranking table when a league has ended: the popup is shown even without results.
  bool leagueEnd = false;

 private:
  void NotificationsUpdated();
};

}  // namespace slamvik
