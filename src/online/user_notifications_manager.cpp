/*
 * Sorts the stored notifications into two lists, deletes those that are done with, then raises one
 * event for each kind that has listeners. Loading the profile triggers the request to the server,
 * and each update of the stored list triggers a full new pass in NotificationsUpdated. Whether a
 * kind has listeners decides both whether its entries stay stored and whether its event is raised.
 */
#include "src/online/user_notifications_manager.h"

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/culture/number_format.h"
#include "src/online/data_manager.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/save_file_formats.h"

namespace slamvik {

namespace {
using Type = UserNotification::NotificationType;

// Five integers, or nothing.
std::optional<LeaderboardNotification> ReadLeagueResult(const UserNotification& n) {
  std::vector<std::string> fields = SaveFileFormats::Split(n.Data, ",");
  if (fields.size() != 5) return std::nullopt;
  int v[5];
  for (int i = 0; i < 5; ++i) {
    std::optional<int> number = Culture::ParseInt(fields[i]);
    // Writing the number back must give the same text, so a form such as "05" is refused.
    if (!number || std::to_string(*number) != fields[i]) return std::nullopt;
    v[i] = *number;
  }
  return LeaderboardNotification(n.Id, v[0], v[1], v[2], v[3], v[4]);
}
}  // namespace

void UserNotificationsManager::Awake() {
  if (!ClaimInstance()) return;
  Listen(MainGameDataHolder::OnProfileDataLoaded, [] { DataManager::Current()->RequestNotifications(); });
  Listen(MainGameDataHolder::OnNotificationsUpdated, [this] { NotificationsUpdated(); });
}

void UserNotificationsManager::NotificationsUpdated() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder || !holder->Notifications) return;
  // Each pass rebuilds both lists from the stored notifications; entries kept from an earlier pass
  // would otherwise be counted twice.
  levelUps.clear();
  leaderboardNotifications.clear();
  // Asked once before the loop, so the choice to delete an entry and the choice to raise its event
  // rest on the same answer.
  const bool levelUpsTaken = !OnUserLeveledUp.empty(), resultsTaken = !OnLeagueResults.empty();
  // A copy: deleting rewrites the stored list.
  std::vector<UserNotification> stored = holder->Notifications->UserNotifications;
  std::vector<int> handled;  // positions in the stored list
  for (size_t i = 0; i < stored.size(); ++i) {
    const UserNotification& n = stored[i];
    // Deletion is the default: an unknown type or a text that does not read goes even while nobody
    // listens.
    bool keep = false;
    if (n.Type == static_cast<int>(Type::LeaderboardReward)) {
      if (std::optional<LeaderboardNotification> result = ReadLeagueResult(n)) {
        // With results of ids 4 and 9 for the same Index, 9 replaces 4 whatever their order. Both
        // are deleted from the store once the results are taken.
        auto same = std::find_if(leaderboardNotifications.begin(), leaderboardNotifications.end(),
                                 [&](const LeaderboardNotification& l) { return l.Index == result->Index; });
        if (same == leaderboardNotifications.end())
          leaderboardNotifications.push_back(*result);
        else if (same->Id < result->Id)
          *same = *result;
        keep = !resultsTaken;
      } else {
        Log::Warning("Notifications: a league result \"" + n.Data + "\" does not read; deleted");
      }
    } else if (n.Type == static_cast<int>(Type::UserLevelUp)) {
      std::optional<int> level = Culture::ParseInt(n.Data);
      if (level && std::to_string(*level) == n.Data) {
        levelUps.push_back(*level);
        keep = !levelUpsTaken;
      }
    }
    if (!keep) handled.push_back(static_cast<int>(i));
  }
  // Deleted by position, last first, so the earlier positions stay where they were.
  for (auto it = handled.rbegin(); it != handled.rend(); ++it) {
    auto& list = holder->Notifications->UserNotifications;
    // The position comes from the copy, so it is checked against the live list, which may have
    // become shorter.
    if (static_cast<size_t>(*it) < list.size()) holder->DeleteNotification(&list[static_cast<size_t>(*it)]);
  }
  if (!levelUps.empty() && levelUpsTaken) {
    OnUserLeveledUp.Raise(levelUps);
    levelUps.clear();
  }
  // With leagueEnd set the event is raised even with an empty list. Without a listener the flag
  // stays set for a later pass. It is cleared before the event, so a listener that sets it again
  // is not overruled.
  if ((!leaderboardNotifications.empty() || leagueEnd) && resultsTaken) {
    leagueEnd = false;
    OnLeagueResults.Raise(leaderboardNotifications);
    leaderboardNotifications.clear();
  }
}

}  // namespace slamvik
