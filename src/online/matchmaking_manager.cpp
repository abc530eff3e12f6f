/*
 * Loads the ratings table, dropping rows the catalogue cannot back, and then draws opponents from
 * it by rating. The draw widens in steps: the band without excluded players, the band with them,
 * then the nearest rating. The catalogue must exist before the table is loaded, as each row is
 * checked against it.
 */
#include "src/online/matchmaking_manager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "src/profile/item_collection.h"

namespace slamvik {

void MatchmakingManager::Awake() {
  if (!ClaimInstance()) return;
  LoadRatings();
}

// With no path or an unreadable file the method returns before the table is cleared, so earlier
// rows stay.
void MatchmakingManager::LoadRatings() {
  if (playerRatingsCSV.empty()) return;
  auto text = Resources::LoadText(playerRatingsCSV);
  if (!text) {
    Log::Error(Log::Text("The opponent search has no player-ratings table (", playerRatingsCSV, ")"));
    return;
  }
  LoadRatings(*text);
}

void MatchmakingManager::LoadRatings(std::string_view text) {
  playerRatings_.clear();
  std::vector<PlayerRatingsTable::BadCell> bad;
  auto entries = PlayerRatingsTable::Parse(text, bad);
  for (const auto& cell : bad)
    Log::Error(
        Log::Text("Player-ratings table ", playerRatingsCSV, ", ", PlayerRatingsTable::Describe(cell), "; left out"));
  ItemCollection* catalogue = ItemCollection::Current();
  for (const auto& e : entries) {
    if (!catalogue->GetPlayer(e.PlayerId) || e.TrainingLevel > 10) {
      Log::Error(Log::Text("Player-ratings entry for player ", e.PlayerId, " at level ", e.TrainingLevel,
                           " names no catalogue player or training level; left out"));
      continue;
    }
    playerRatings_.push_back(e);
  }
}

std::pair<std::shared_ptr<Player>, int> MatchmakingManager::GetRandomMatchedPlayer(int rating,
                                                                                   std::vector<int>& exclude) {
  auto within = [&](bool useExclude) {
    std::vector<const PlayerRating*> rows;
    for (const auto& r : playerRatings_) {
      // The bound is strict: with a buffer of 4, a wanted 70 accepts 67 to 73.
      if (std::abs(r.Rating - rating) >= ratingBuffer) continue;
      if (useExclude && std::find(exclude.begin(), exclude.end(), r.PlayerId) != exclude.end()) continue;
      rows.push_back(&r);
    }
    return rows;
  };
  std::vector<const PlayerRating*> rows = within(true);
  if (rows.empty()) {
    // The caller's own list is emptied. Picks are not added to it here, so the caller has to do
    // that.
    exclude.clear();
    rows = within(false);
  }
  if (rows.empty() && !playerRatings_.empty()) {
    // Finds the smallest distance first, then gathers all rows at it: for a wanted 50, rows at 40
    // and 60 both qualify.
    int nearest = INT_MAX;
    for (const auto& r : playerRatings_) nearest = std::min(nearest, std::abs(r.Rating - rating));
    for (const auto& r : playerRatings_)
      if (std::abs(r.Rating - rating) == nearest) rows.push_back(&r);
    Log::Warning(Log::Text("No player rated within ", ratingBuffer, " of ", rating, "; taking the nearest rating"));
  }
  if (rows.empty()) return {nullptr, 0};
  const PlayerRating* pick = rows[static_cast<size_t>(Random::Range(0, static_cast<int>(rows.size())))];
  return {ItemCollection::Current()->GetPlayer(pick->PlayerId), pick->TrainingLevel};
}

}  // namespace slamvik
