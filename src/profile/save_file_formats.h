#pragma once
// The text forms of the profile's delimited save files, apart from any file: the game-data
// holder reads and writes the files and raises the events, these turn collections into text
// and back. Every reader skips what it cannot use (an entry that is not a number, too few
// parts, a repeated id) and goes on with the rest, so one bad entry never stops a load; the
// strict readers log what they skip, the lenient ones skip silently.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/profile/bundle.h"
#include "src/profile/user_player.h"
#include "src/profile/user_team.h"
#include "src/profile/user_tournament.h"

namespace slamvik::SaveFileFormats {

// Splits at every occurrence of `delimiter` (one or more bytes), keeping empty pieces, so
// "a,,b," gives four pieces and "" one.
std::vector<std::string> Split(std::string_view text, std::string_view delimiter);
// Whole number with blanks allowed around; nothing otherwise.
std::optional<int> ParseNumber(std::string_view text);

// ---- owned players: Player_TrainingLevel_Quantity_UpgradeQuantity joined by "," ----
std::string UserPlayersToText(const std::map<int, std::shared_ptr<UserPlayer>>& players);
// Clears the map first. Records are not resolved against the catalogue here.
void TextToUserPlayers(std::string_view text, std::map<int, std::shared_ptr<UserPlayer>>& players);

// ---- unlocked item ids joined by "," ----
// How a kind's reader keeps entries.
enum class IdListRule {
  Jerseys,            // blanks removed first; numbers only, 0 left out
  Pants,              // strict; 0 left out
  KeepZero,           // strict; every number kept (boots, emblems, kits)
  LenientWithBaseId,  // numbers only, 0 kept; id 1 added when missing (accessory sets, basketballs)
};
std::string IdListToText(const std::vector<int>& ids);
// Clears the list first. `text` is nothing when the kind's file is missing.
void TextToIdList(const std::optional<std::string>& text, IdListRule rule, std::vector<int>& ids,
                  std::string_view origin);
// Reward packs: the ids above 0 that parse.
void TextToRewardChests(std::string_view text, std::vector<int>& ids);

// ---- team text: three player fields (six ids joined by "_"), the team field (five ids),
// UseTeamKit; fields joined by "," ----
std::string UserTeamToString(const UserTeam& team);
// Fills `team` from the text; false (team untouched) for 3 or fewer fields. Older forms with
// five ids per player, four in the team field and no kit flag leave the rest at 0.
bool ReadUserTeamFields(std::string_view text, UserTeam& team);
// A new team read from the text with its catalogue items looked up (no training levels);
// nothing for an empty text, an empty team for 3 or fewer fields.
std::shared_ptr<UserTeam> StringToUserTeam(std::string_view teamData);

// ---- the running tournament: expiry|id|round|w:l:status:tag:team|... ----
// A gamer tag loses its ":" and "|" first, so it cannot break the fields.
std::string UserTournamentToText(const UserTournament& tournament);
// Nothing when the text has 2 parts or fewer.
std::shared_ptr<UserTournament> TextToUserTournament(std::string_view text);
std::string WithoutSeparators(std::string_view text, std::string_view separators);

// ---- win counts: id:count| per entry ----
std::string WinCountsToText(const std::map<int, int>& counts);
// Clears the map first.
void TextToWinCounts(std::string_view text, std::map<int, int>& counts, std::string_view origin);

// ---- tournament reward sets: index|type:id:qty|...| per set, sets joined by "," ----
std::string TournamentRewardsToText(const std::map<int, std::vector<BundleItem>>& rewards);
// Clears the map first; a key met again keeps its first set.
void TextToTournamentRewards(std::string_view text, std::map<int, std::vector<BundleItem>>& rewards);

// ---- tier winnings: ten values joined by "," ----
std::string TierWinningsToText(const std::vector<int>& winnings);
// False (values untouched) unless the text holds exactly ten numbers.
bool TextToTierWinnings(std::string_view text, std::vector<int>& winnings);

// ---- shoot-out reward sets: bundle id, then the JSON of each entry, joined by "|" ----
std::string RewardSetToText(const Bundle& bundle);
struct StoredRewardSet {
  int bundleId = 0;
  std::vector<BundleItem> items;
};
// Nothing unless there is more than one part and the first is a number; parts that are not
// an entry's JSON are skipped.
std::optional<StoredRewardSet> TextToRewardSet(std::string_view text);

}  // namespace slamvik::SaveFileFormats
