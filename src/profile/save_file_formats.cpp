/*
 * Converts players, item lists, teams, tournaments and rewards to compact delimited texts and
 * back. Nested data uses a different separator at each level, and the readers undo them from the
 * outside in with Split, checking the number of pieces before they index. Most readers skip a bad
 * entry and keep the rest, with StrictNumber logging what it could not read. The team functions
 * also serve the tournament text, which carries an opponent's team inside each round.
 */
#include "src/profile/save_file_formats.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/culture/number_format.h"
#include "engine/json/json_record.h"

namespace slamvik::SaveFileFormats {

namespace {
std::string Join(const std::vector<int>& values, std::string_view delimiter) {
  std::string out;
  for (size_t k = 0; k < values.size(); ++k) {
    if (k) out += delimiter;
    out += std::to_string(values[k]);
  }
  return out;
}

// Empty text counts as blank. The unsigned char matters, as isspace is undefined for negative
// values.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A strict number: skipped with a logged line when it is not one (blank entries, such as the
// one after a trailing ",", are skipped silently).
std::optional<int> StrictNumber(std::string_view piece, std::string_view origin) {
  auto n = ParseNumber(piece);
  if (!n && !IsBlank(piece)) Log::Error(Log::Text(origin, ": '", piece, "' is not a number; the entry is skipped"));
  return n;
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

std::string PlayerFieldToText(const UserTeamPlayer& p) {
  return Join({p.Player, p.Jersey, p.Pants, p.Boots, p.Emblem, p.AccessorySet}, "_");
}

// A piece that is missing or no number leaves the player's value as it was. The accessory set is
// read only when there are exactly six pieces.
void ReadPlayerField(std::string_view field, UserTeamPlayer& p) {
  auto parts = Split(field, "_");
  int* targets[] = {&p.Player, &p.Jersey, &p.Pants, &p.Boots, &p.Emblem};
  for (size_t k = 0; k < 5 && k < parts.size(); ++k)
    if (auto n = StrictNumber(parts[k], "UserTeam.csv")) *targets[k] = *n;
  if (parts.size() == 6)
    if (auto n = StrictNumber(parts[5], "UserTeam.csv")) p.AccessorySet = *n;
}
}  // namespace

// Keeps empty pieces, so n delimiters give n + 1 pieces: "a,,b" gives "a", "" and "b", and empty
// text gives one empty piece. The callers' size checks count on this.
std::vector<std::string> Split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> parts;
  // An empty delimiter would be found at every start without moving on, and the loop would not
  // end.
  if (delimiter.empty()) return {std::string(text)};
  size_t start = 0;
  while (true) {
    size_t at = text.find(delimiter, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + delimiter.size();
  }
}

std::optional<int> ParseNumber(std::string_view text) { return Culture::ParseInt(text); }

// ---- owned players ----

std::string UserPlayersToText(const std::map<int, std::shared_ptr<UserPlayer>>& players) {
  std::string out;
  for (const auto& [id, p] : players) {
    if (!p) continue;
    // Tests the text rather than a position, since an empty record may have been skipped before
    // the first one written.
    if (!out.empty()) out += ',';
    out += Join({p->Player, p->TrainingLevel, p->Quantity, p->UpgradeQuantity}, "_");
  }
  return out;
}

void TextToUserPlayers(std::string_view text, std::map<int, std::shared_ptr<UserPlayer>>& players) {
  players.clear();
  for (const std::string& entry : Split(text, ",")) {
    auto parts = Split(entry, "_");
    if (parts.size() <= 3) continue;  // an empty entry after a trailing "," of an older version
    std::optional<int> numbers[4];
    bool ok = true;
    // The call stands before "&& ok", so all four numbers are checked and each bad one is logged.
    for (size_t k = 0; k < 4; ++k) ok = (numbers[k] = StrictNumber(parts[k], "UserPlayers.csv")).has_value() && ok;
    if (!ok) continue;
    if (players.count(*numbers[0])) {
      Log::Error(Log::Text("UserPlayers.csv: player ", *numbers[0], " is listed twice; the first entry is kept"));
      continue;
    }
    auto record = std::make_shared<UserPlayer>();
    record->Player = *numbers[0];
    record->TrainingLevel = *numbers[1];
    record->Quantity = *numbers[2];
    record->UpgradeQuantity = *numbers[3];
    players[record->Player] = record;
  }
}

// ---- item lists ----

std::string IdListToText(const std::vector<int>& ids) { return Join(ids, ","); }

// For "1,0,x,5", Pants gives 1, 5 and KeepZero gives 1, 0, 5, both logging the "x"; Jerseys gives
// 1, 5 and LenientWithBaseId 1, 0, 5, both silently. Repeated ids are kept.
void TextToIdList(const std::optional<std::string>& text, IdListRule rule, std::vector<int>& ids,
                  std::string_view origin) {
  ids.clear();
  if (text) {
    std::string source = rule == IdListRule::Jerseys ? WithoutBlanks(*text) : *text;
    for (const std::string& entry : Split(source, ",")) {
      bool strict = rule == IdListRule::Pants || rule == IdListRule::KeepZero;
      std::optional<int> id = strict ? StrictNumber(entry, origin) : ParseNumber(entry);
      if (!id) continue;
      if (*id == 0 && (rule == IdListRule::Jerseys || rule == IdListRule::Pants)) continue;
      ids.push_back(*id);
    }
  }
  // Outside the check for text, so a missing text still yields a list holding id 1 under this
  // rule.
  if (rule == IdListRule::LenientWithBaseId && std::find(ids.begin(), ids.end(), 1) == ids.end()) ids.push_back(1);
}

// Zero, negative and unreadable entries are dropped without a log line.
void TextToRewardChests(std::string_view text, std::vector<int>& ids) {
  ids.clear();
  for (const std::string& entry : Split(text, ","))
    if (auto id = ParseNumber(entry); id && *id > 0) ids.push_back(*id);
}

// ---- team text ----

std::string UserTeamToString(const UserTeam& t) {
  // Five fields: three players, the team kit and UseTeamKit. Only digits, minus signs, "_" and ","
  // occur, so the text fits inside a tournament round, which is cut at "|" and ":".
  return PlayerFieldToText(t.playerOne) + "," + PlayerFieldToText(t.playerTwo) + "," +
         PlayerFieldToText(t.playerThree) + "," +
         Join({t.TeamJersey, t.TeamPants, t.TeamBoots, t.TeamEmblem, t.TeamBasketball}, "_") + "," +
         std::to_string(t.UseTeamKit);
}

// Fewer than four fields returns false with the team untouched. Otherwise the result is true even
// if some numbers were bad; those keep the values the team had.
bool ReadUserTeamFields(std::string_view text, UserTeam& team) {
  auto fields = Split(text, ",");
  if (fields.size() <= 3) return false;
  ReadPlayerField(fields[0], team.playerOne);
  ReadPlayerField(fields[1], team.playerTwo);
  ReadPlayerField(fields[2], team.playerThree);
  auto kit = Split(fields[3], "_");
  int* targets[] = {&team.TeamJersey, &team.TeamPants, &team.TeamBoots, &team.TeamEmblem};
  for (size_t k = 0; k < 4 && k < kit.size(); ++k)
    if (auto n = StrictNumber(kit[k], "UserTeam.csv")) *targets[k] = *n;
  if (kit.size() == 5)
    if (auto n = StrictNumber(kit[4], "UserTeam.csv")) team.TeamBasketball = *n;
  if (fields.size() > 4)
    if (auto n = StrictNumber(fields[4], "UserTeam.csv")) team.UseTeamKit = *n;
  return true;
}

// Null comes back only for empty text. A text with too few fields gives the team as CreateUserTeam
// made it, without AssignAllItems.
std::shared_ptr<UserTeam> StringToUserTeam(std::string_view teamData) {
  if (teamData.empty()) return nullptr;
  auto team = UserTeam::CreateUserTeam();
  if (ReadUserTeamFields(teamData, *team)) team->AssignAllItems();
  return team;
}

// ---- tournament ----

std::string WithoutSeparators(std::string_view text, std::string_view separators) {
  std::string out;
  for (char c : text)
    if (separators.find(c) == std::string_view::npos) out += c;
  return out;
}

std::string UserTournamentToText(const UserTournament& t) {
  std::string out = t.expiresAt + "|" + std::to_string(t.tournamentId) + "|" + std::to_string(t.currentRound) + "|";
  for (const auto& round : t.roundResults) {
    if (!round) continue;
    // The gamer tag is free text, so ":" and "|" are taken out of it; either one would shift the
    // pieces behind it.
    out += std::to_string(round->userWins) + ":" + std::to_string(round->userLoses) + ":" +
           std::to_string(static_cast<int>(round->roundStatus)) + ":" +
           WithoutSeparators(round->opponentGamerTag, ":|") + ":";
    if (round->opponentUserTeam) out += UserTeamToString(*round->opponentUserTeam);
    out += "|";
  }
  // There is a trailing "|" even without rounds, so this removes just that. A tournament without
  // rounds keeps three parts, the fewest the reader accepts.
  out.pop_back();
  return out;
}

std::shared_ptr<UserTournament> TextToUserTournament(std::string_view text) {
  auto parts = Split(text, "|");
  if (parts.size() <= 2) return nullptr;
  auto t = UserTournament::CreateUserTournament(parts[0]);
  if (auto n = StrictNumber(parts[1], "UserTournament.json")) t->tournamentId = *n;
  if (auto n = StrictNumber(parts[2], "UserTournament.json")) t->currentRound = *n;
  for (size_t k = 3; k < parts.size(); ++k) {
    auto pieces = Split(parts[k], ":");
    if (pieces.size() <= 3) continue;
    auto wins = StrictNumber(pieces[0], "UserTournament.json");
    auto losses = StrictNumber(pieces[1], "UserTournament.json");
    auto status = StrictNumber(pieces[2], "UserTournament.json");
    // One bad number drops the whole round, and the rounds after it move up.
    if (!wins || !losses || !status) continue;
    auto round = std::make_shared<RoundResult>();
    round->userWins = *wins;
    round->userLoses = *losses;
    round->roundStatus = static_cast<RoundResult::RoundStatus>(*status);
    round->opponentGamerTag = pieces[3];
    // An unknown opponent leaves an empty fifth piece, for which StringToUserTeam returns null.
    if (pieces.size() > 4) round->opponentUserTeam = StringToUserTeam(pieces[4]);
    t->roundResults.push_back(round);
  }
  return t;
}

// ---- win counts ----

std::string WinCountsToText(const std::map<int, int>& counts) {
  std::string out;
  for (const auto& [id, count] : counts) out += std::to_string(id) + ":" + std::to_string(count) + "|";
  return out;
}

void TextToWinCounts(std::string_view text, std::map<int, int>& counts, std::string_view origin) {
  counts.clear();
  for (const std::string& part : Split(text, "|")) {
    auto pieces = Split(part, ":");
    // Each entry ends in "|", so "3:2|5:1|" leaves an empty last part, which is dropped here.
    if (pieces.size() <= 1) continue;
    auto id = StrictNumber(pieces[0], origin);
    auto count = StrictNumber(pieces[1], origin);
    if (!id || !count) continue;
    if (!counts.emplace(*id, *count).second)
      Log::Error(Log::Text(origin, ": id ", *id, " is listed twice; the first entry is kept"));
  }
}

// ---- tournament reward sets ----

std::string TournamentRewardsToText(const std::map<int, std::vector<BundleItem>>& rewards) {
  // A set with index 0 and one item of type 1, id 7, quantity 2 becomes "0|1:7:2|"; sets are
  // joined by ",".
  std::string out;
  for (const auto& [index, set] : rewards) {
    out += std::to_string(index) + "|";
    for (const BundleItem& item : set)
      out += std::to_string(item.ItemType) + ":" + std::to_string(item.ItemId) + ":" +
             std::to_string(item.ItemQuantity) + "|";
    out += ",";
  }
  if (!out.empty()) out.pop_back();
  return out;
}

void TextToTournamentRewards(std::string_view text, std::map<int, std::vector<BundleItem>>& rewards) {
  rewards.clear();
  for (const std::string& part : Split(text, ",")) {
    auto pieces = Split(part, "|");
    // A set without items, such as "4|", still has two pieces and so keeps its index.
    if (pieces.size() <= 1) continue;
    auto index = StrictNumber(pieces[0], "TournamentRewards.json");
    if (!index) continue;
    std::vector<std::string> entries;
    for (size_t k = 1; k < pieces.size(); ++k)
      if (!pieces[k].empty()) entries.push_back(pieces[k]);
    // The first set listed for an index stays; a later one is ignored without a log line.
    rewards.emplace(*index, Bundle::CreateRewardSet(entries));
  }
}

// ---- tier winnings ----

std::string TierWinningsToText(const std::vector<int>& winnings) { return Join(winnings, ","); }

// All or nothing: it takes exactly ten numbers, gathered apart, so a false result leaves
// `winnings` unchanged. A blank piece fails too, though without a log line.
bool TextToTierWinnings(std::string_view text, std::vector<int>& winnings) {
  auto parts = Split(text, ",");
  if (parts.size() != 10) return false;
  std::vector<int> values;
  for (const std::string& part : parts) {
    auto n = StrictNumber(part, "TierWinnings.csv");
    if (!n) return false;
    values.push_back(*n);
  }
  winnings = std::move(values);
  return true;
}

// ---- shoot-out reward sets ----

std::string RewardSetToText(const Bundle& bundle) {
  std::string out = std::to_string(bundle.Id);
  for (const BundleItem& item : bundle.Items) out += "|" + WriteJson(item);
  return out;
}

// Nothing comes back without a readable id and at least one piece after it, so a set written
// without items does not load. An item whose JSON cannot be read is left out and the others stay.
std::optional<StoredRewardSet> TextToRewardSet(std::string_view text) {
  auto parts = Split(text, "|");
  if (parts.size() <= 1) return std::nullopt;
  auto id = ParseNumber(parts[0]);
  if (!id) return std::nullopt;
  StoredRewardSet set{*id, {}};
  for (size_t k = 1; k < parts.size(); ++k) {
    BundleItem item;
    if (ReadJsonInto(parts[k], item)) set.items.push_back(item);
  }
  return set;
}

}  // namespace slamvik::SaveFileFormats
