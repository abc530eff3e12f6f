/*
 * Builds, reads and edits a team of three player slots plus a shared team kit. Each choice is kept
 * twice, as a catalogue id and as a pointer to the resolved record, and the editing methods write
 * both together. Code that sets only ids must call AssignAllItems afterwards, because some
 * readers, such as GetTeamHeight, use the records while others, such as GetTeamRating, use the
 * ids. Starter teams also grant their items to the profile, whereas random and matched teams only
 * fill the team itself. Training levels live in the slots and are refreshed from the profile on
 * request.
 */
#include "src/profile/user_team.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "src/online/matchmaking_manager.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_player.h"
#include "src/shell/ilist_extensions.h"
#include "src/shell/maths.h"

namespace slamvik {

namespace {

// Range leaves out its upper bound, so three records give an index from 0 to 2. The empty check
// comes first because there is no valid index then; callers get null.
template <class T>
std::shared_ptr<T> AnyOf(const std::vector<std::shared_ptr<T>>& records) {
  if (records.empty()) return nullptr;
  return records[static_cast<size_t>(Random::Range(0, static_cast<int>(records.size())))];
}

template <class T>
std::vector<std::shared_ptr<T>> Starters(const std::vector<std::shared_ptr<T>>& records) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& r : records)
    if (r->StarterItem == 1) out.push_back(r);
  return out;
}

// Without a holder the count comes from default-constructed settings, so matching still has a team
// size to work with.
int PlayersPerTeam() {
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) return holder->gameSettings()->PlayersPerTeam();
  return BaseGameSettings().PlayersPerTeam();
}

// The pointer is borrowed from the profile's map and is null when there is no holder, no profile
// or no such player. Use it at once and do not keep it.
const UserPlayer* Owned(int playerId) {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder || !holder->ProfileData) return nullptr;
  const auto& owned = holder->ProfileData->userPlayers;
  auto it = owned.find(playerId);
  return it == owned.end() ? nullptr : it->second.get();
}

}  // namespace

// ---- creation ----

std::shared_ptr<UserTeam> UserTeam::CreateUserTeam() { return std::make_shared<UserTeam>(); }

std::shared_ptr<UserTeam> UserTeam::CreateStarterTeam() {
  auto team = CreateUserTeam();
  team->AssignStarterTeam();
  return team;
}

std::shared_ptr<UserTeam> UserTeam::CreateRandomUserTeam() {
  auto team = CreateUserTeam();
  team->RandomizeTeam();
  return team;
}

// All six kinds are checked before anything is granted or assigned, so a catalogue lacking
// starters of one kind leaves both the team and the profile untouched.
void UserTeam::AssignStarterTeam() {
  ItemCollection* c = ItemCollection::Current();
  auto players = Starters(c->Players);
  auto jerseys = Starters(c->Jerseys);
  auto pants = Starters(c->Pants);
  auto boots = Starters(c->Boots);
  auto emblems = Starters(c->Emblems);
  auto balls = Starters(c->Basketballs);
  if (players.empty() || jerseys.empty() || pants.empty() || boots.empty() || emblems.empty() || balls.empty()) {
    Log::Warning("Missing Items!, Starter Team Not Set!");
    return;
  }
  auto player = AnyOf(players);
  auto jersey = AnyOf(jerseys);
  auto pant = AnyOf(pants);
  auto boot = AnyOf(boots);
  auto emblem = AnyOf(emblems);
  auto ball = AnyOf(balls);

  // Granting and assigning are separate: without a holder the team below is still filled in, but
  // the profile receives none of its items.
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) {
    holder->AddPlayerQuantity(player, 1);
    holder->UnlockJersey(*jersey);
    holder->UnlockPants(*pant);
    holder->UnlockBoots(*boot);
    holder->UnlockEmblem(*emblem);
    holder->UnlockBasketball(*ball);
  } else {
    Log::Error("The starter team's items cannot be granted without the game-data holder");
  }

  playerOne.Player = player->Id;
  playerOne.TrainingLevel = 1;
  // Only the first slot gets a player, yet the loop below dresses all three, so a player added
  // later already has a kit.
  playerTwo.Player = UserTeamPlayer::NoPlayer;
  playerThree.Player = UserTeamPlayer::NoPlayer;
  for (UserTeamPlayer* slot : Slots()) {
    slot->Jersey = jersey->Id;
    slot->Pants = pant->Id;
    slot->Boots = boot->Id;
    slot->Emblem = emblem->Id;
  }
  TeamJersey = jersey->Id;
  TeamPants = pant->Id;
  TeamBoots = boot->Id;
  TeamEmblem = emblem->Id;
  TeamBasketball = ball->Id;
  // Only ids have been written so far; this resolves them to records and so has to come last.
  AssignAllItems();
}

void UserTeam::RandomizeTeam() {
  for (UserTeamPlayer* slot : Slots()) RandomizePlayer(*slot);
  RandomizeTeamKit();
  UseTeamKit = 1;
}

// Boots are optional, unlike the other four kinds: with none in the catalogue the slot keeps the
// boots it had. The check precedes the first write, so a refused slot stays as it was.
void UserTeam::RandomizePlayer(UserTeamPlayer& slot) {
  ItemCollection* c = ItemCollection::Current();
  if (c->Players.empty() || c->Jerseys.empty() || c->Pants.empty() || c->Emblems.empty()) {
    Log::Error("A random team needs at least one player, jersey, pants and emblem in the catalogue");
    return;
  }
  slot.player = AnyOf(c->Players);
  slot.jersey = AnyOf(c->Jerseys);
  slot.pants = AnyOf(c->Pants);
  slot.emblem = AnyOf(c->Emblems);
  if (!c->Boots.empty()) slot.boots = AnyOf(c->Boots);
  slot.Player = slot.player->Id;
  slot.Jersey = slot.jersey->Id;
  slot.Pants = slot.pants->Id;
  slot.Emblem = slot.emblem->Id;
  if (slot.boots) slot.Boots = slot.boots->Id;
}

void UserTeam::RandomizeTeamKit() {
  ItemCollection* c = ItemCollection::Current();
  if (c->Jerseys.empty() || c->Pants.empty() || c->Emblems.empty()) {
    Log::Error("A random team kit needs at least one jersey, pants and emblem in the catalogue");
    return;
  }
  teamJersey = AnyOf(c->Jerseys);
  teamPants = AnyOf(c->Pants);
  teamEmblem = AnyOf(c->Emblems);
  if (!c->Boots.empty()) teamBoots = AnyOf(c->Boots);
  TeamJersey = teamJersey->Id;
  TeamPants = teamPants->Id;
  TeamEmblem = teamEmblem->Id;
  if (teamBoots) TeamBoots = teamBoots->Id;
}

// Fills this team with opponents rated like the user's players. The exclude list starts with the
// user's own ids and grows with each match: for a user team of 4, 9 and 15 whose first match is
// 22, the second search is given 4, 9, 15 and 22. Slots without a resolved player are skipped, so
// the user's team needs its records assigned beforehand.
void UserTeam::SelectMatchedTeam(const UserTeam& userTeam) {
  int playersPerTeam = PlayersPerTeam();
  std::vector<int> exclude;
  for (int id : userTeam.GetPlayerIds()) exclude.push_back(id);

  std::vector<std::pair<std::shared_ptr<::slamvik::Player>, int>> picked;
  MatchmakingManager* matchmaking = MatchmakingManager::Current();
  if (!matchmaking) Log::Error("No opponent search in this scene: the opponent keeps its players");
  auto userSlots = userTeam.Slots();
  for (int s = 0; matchmaking && s < std::min(playersPerTeam, 3); ++s) {
    const UserTeamPlayer& slot = *userSlots[static_cast<size_t>(s)];
    if (!slot.player) continue;
    // Rated at the level stored in the slot, not the one in the profile, so a stale slot level
    // shifts the strength of the opponent.
    int rating = UserPlayer::CalcuteRating(slot.Player, slot.TrainingLevel);
    auto match = matchmaking->GetRandomMatchedPlayer(rating, exclude);
    if (!match.first) continue;  // an empty table: nothing to keep
    exclude.push_back(match.first->Id);
    picked.push_back(std::move(match));
  }
  // Picks were made in the order of the user's slots; shuffling keeps an opponent from always
  // standing opposite the player it was matched to.
  IListExtensions::Shuffle(picked);

  auto slots = Slots();
  // The clamp to zero comes before the comparison because a negative int cast to size_t would
  // become a huge count. With fewer picks than slots, the remaining slots keep their players.
  size_t count = std::min(static_cast<size_t>(std::max(playersPerTeam, 0)), picked.size());
  for (size_t k = 0; k < count && k < slots.size(); ++k) {
    slots[k]->player = picked[k].first;
    slots[k]->Player = picked[k].first->Id;
    // The match brings its own level, which must be stored with the player or the slot would be
    // rated at its former level.
    slots[k]->TrainingLevel = picked[k].second;
  }
  RandomizeTeamKit();
  UseTeamKit = 1;
}

std::shared_ptr<::slamvik::Player> UserTeam::RandomWeightedPlayer(const ::slamvik::Player& player,
                                                                  std::vector<int>& exclude, int ratingBuffer,
                                                                  int /*heightBuffer*/, float outlierChance) {
  ItemCollection* c = ItemCollection::Current();
  int rating = player.GetAverageStats();
  std::vector<std::shared_ptr<::slamvik::Player>> candidates;
  if (outlierChance >= Random::value()) {
    candidates = c->Players;
  } else {
    for (const auto& p : c->Players) {
      if (std::find(exclude.begin(), exclude.end(), p->Id) != exclude.end()) continue;
      int r = p->GetAverageStats();
      // Both bounds are exclusive: a rating of 70 with a buffer of 5 accepts 66 to 74, and a
      // buffer of 0 accepts nobody. With no candidate the result is null.
      if (rating - ratingBuffer < r && r < rating + ratingBuffer) candidates.push_back(p);
    }
  }
  return AnyOf(candidates);
}

// ---- reading ----

UserTeamPlayer& UserTeam::GetTeamPlayer(int slot) {
  // Any number other than 1 or 2, negative ones included, means the first slot, so callers that
  // must reject a bad slot have to check it themselves.
  return slot == 2 ? playerThree : slot == 1 ? playerTwo : playerOne;
}

const UserTeamPlayer& UserTeam::GetTeamPlayer(int slot) const {
  return slot == 2 ? playerThree : slot == 1 ? playerTwo : playerOne;
}

// Matches the record's address, not its id, so it finds only slots already resolved to that same
// object. GetPlayerIndex compares ids instead and works on unresolved slots too.
UserTeamPlayer* UserTeam::GetTeamPlayer(const ::slamvik::Player* player) {
  if (!player) return nullptr;
  for (UserTeamPlayer* slot : Slots())
    if (slot->player.get() == player) return slot;
  return nullptr;
}

int UserTeam::GetPlayerIndex(const ::slamvik::Player* player) const {
  if (!player) return -1;
  auto slots = Slots();
  for (int s = 0; s < 3; ++s)
    if (slots[static_cast<size_t>(s)]->Player == player->Id) return s;
  return -1;
}

std::array<int, 3> UserTeam::GetPlayerIds() const { return {playerOne.Player, playerTwo.Player, playerThree.Player}; }

std::array<std::shared_ptr<::slamvik::Player>, 3> UserTeam::GetPlayers() const {
  return {playerOne.player, playerTwo.player, playerThree.player};
}

bool UserTeam::CheckTeamPlayer(const ::slamvik::Player* player) const { return player && CheckTeamPlayer(player->Id); }

bool UserTeam::CheckTeamPlayer(int playerId) const { return CheckTeamPlayer(playerId, 3); }

bool UserTeam::CheckTeamPlayer(const ::slamvik::Player* player, int playerPerTeam) const {
  return player && CheckTeamPlayer(player->Id, playerPerTeam);
}

bool UserTeam::CheckTeamPlayer(int playerId, int playerPerTeam) const {
  // Sizes 1 and 2 limit the search to the leading slots; every other value, even 0, checks all
  // three.
  int checked = playerPerTeam == 1 ? 1 : playerPerTeam == 2 ? 2 : 3;
  auto slots = Slots();
  for (int s = 0; s < checked; ++s)
    if (slots[static_cast<size_t>(s)]->Player == playerId) return true;
  return false;
}

// With user set, levels come from the profile and a player not owned adds nothing; otherwise the
// slot's level counts. Empty slots add nothing but stay in the divisor, so ratings of 80 and 71
// with an empty third slot give 151 / 3, rounded to 50.
int UserTeam::GetTeamRating(int numOfPlayers, bool user) const {
  if (numOfPlayers < 1 || numOfPlayers > 3) return 0;
  auto slots = Slots();
  int sum = 0;
  for (int s = 0; s < numOfPlayers; ++s) {
    const UserTeamPlayer& slot = *slots[static_cast<size_t>(s)];
    if (slot.Player == UserTeamPlayer::NoPlayer) continue;
    if (!user) {
      sum += UserPlayer::CalcuteRating(slot.Player, slot.TrainingLevel);
    } else if (const UserPlayer* owned = Owned(slot.Player)) {
      sum += UserPlayer::CalcuteRating(slot.Player, owned->TrainingLevel);
    }
  }
  // Halves go to the even neighbour: 80 and 73 average 76.5 and give 76, while 80 and 71 average
  // 75.5 and also give 76.
  return Maths::RoundToEven(static_cast<double>(sum) / numOfPlayers);
}

// Reads the resolved records, so a slot with an id but no record adds no height and still lowers
// the average: 78 inches beside one such slot gives 39.
int UserTeam::GetTeamHeight(int numOfPlayers) const {
  if (numOfPlayers < 1 || numOfPlayers > 3) return 0;
  auto slots = Slots();
  int sum = 0;
  for (int s = 0; s < numOfPlayers; ++s)
    if (const auto& p = slots[static_cast<size_t>(s)]->player) sum += p->GetHeightInches();
  return Maths::RoundToEven(static_cast<double>(sum) / numOfPlayers);
}

// Slot order matters, so the same players in swapped slots count as different. Training levels,
// the basketball, UseTeamKit and the items of single slots are not compared.
bool UserTeam::Compare(const UserTeam& a, const UserTeam& b) {
  return a.GetPlayerIds() == b.GetPlayerIds() && a.TeamJersey == b.TeamJersey && a.TeamPants == b.TeamPants &&
         a.TeamBoots == b.TeamBoots && a.TeamEmblem == b.TeamEmblem;
}

// ---- editing ----

namespace {
template <class T>
void Put(std::shared_ptr<T>& field, int& id, std::shared_ptr<T> record) {
  // The id is read before the record is moved, since the moved-from pointer is empty. A null
  // record clears the field and stores id 0.
  id = record ? record->Id : 0;
  field = std::move(record);
}
}  // namespace

// Does not go through Put because an empty player slot is marked with NoPlayer. The slot's
// TrainingLevel still belongs to the previous player until it is set separately.
void UserTeam::ChangePlayer(int slot, std::shared_ptr<::slamvik::Player> record) {
  UserTeamPlayer& s = GetTeamPlayer(slot);
  s.Player = record ? record->Id : UserTeamPlayer::NoPlayer;
  s.player = std::move(record);
}
void UserTeam::ChangeJersey(int slot, std::shared_ptr<::slamvik::Jersey> r) {
  Put(GetTeamPlayer(slot).jersey, GetTeamPlayer(slot).Jersey, std::move(r));
}
void UserTeam::ChangePants(int slot, std::shared_ptr<::slamvik::Pants> r) {
  Put(GetTeamPlayer(slot).pants, GetTeamPlayer(slot).Pants, std::move(r));
}
void UserTeam::ChangeBoots(int slot, std::shared_ptr<::slamvik::Boots> r) {
  Put(GetTeamPlayer(slot).boots, GetTeamPlayer(slot).Boots, std::move(r));
}
void UserTeam::ChangeEmblem(int slot, std::shared_ptr<::slamvik::Emblem> r) {
  Put(GetTeamPlayer(slot).emblem, GetTeamPlayer(slot).Emblem, std::move(r));
}
void UserTeam::ChangeAccessorySet(int slot, std::shared_ptr<::slamvik::AccessorySet> r) {
  Put(GetTeamPlayer(slot).accessorySet, GetTeamPlayer(slot).AccessorySet, std::move(r));
}
void UserTeam::ChangeTeamJersey(std::shared_ptr<::slamvik::Jersey> r) { Put(teamJersey, TeamJersey, std::move(r)); }
void UserTeam::ChangeTeamPants(std::shared_ptr<::slamvik::Pants> r) { Put(teamPants, TeamPants, std::move(r)); }
void UserTeam::ChangeTeamBoots(std::shared_ptr<::slamvik::Boots> r) { Put(teamBoots, TeamBoots, std::move(r)); }
void UserTeam::ChangeTeamEmblem(std::shared_ptr<::slamvik::Emblem> r) { Put(teamEmblem, TeamEmblem, std::move(r)); }
void UserTeam::ChangeTeamBasketball(std::shared_ptr<Basketball> r) {
  Put(teamBasketball, TeamBasketball, std::move(r));
}

// Exchanges whole slots, so kit and training level travel with the player. Out-of-range numbers
// are refused here because GetTeamPlayer would turn them into the first slot.
void UserTeam::SwapTeamPlayers(int first, int second) {
  if (first == second || first < 0 || first > 2 || second < 0 || second > 2) return;
  std::swap(GetTeamPlayer(first), GetTeamPlayer(second));
}

void UserTeam::AssignAllItems() {
  for (UserTeamPlayer* slot : Slots()) AssignPlayerItems(*slot);
  ItemCollection* c = ItemCollection::Current();
  teamJersey = c->GetJersey(TeamJersey);
  teamPants = c->GetPants(TeamPants);
  teamEmblem = c->GetEmblem(TeamEmblem);
  teamBasketball = c->GetBasketball(TeamBasketball);
}

// Overwrites each pointer from its id, so a record set without its matching id is lost here.
void UserTeam::AssignPlayerItems(UserTeamPlayer& slot) {
  ItemCollection* c = ItemCollection::Current();
  slot.player = c->GetPlayer(slot.Player);
  slot.jersey = c->GetJersey(slot.Jersey);
  slot.pants = c->GetPants(slot.Pants);
  slot.boots = c->GetBoots(slot.Boots);
  slot.emblem = c->GetEmblem(slot.Emblem);
  slot.accessorySet = c->GetAccessorySet(slot.AccessorySet);
}

// Needs resolved slots: one without a record is skipped, and a player the profile does not hold
// keeps the level already in the slot.
void UserTeam::SetUserTeamTrainingLevels() {
  for (UserTeamPlayer* slot : Slots())
    if (slot->player)
      if (const UserPlayer* owned = Owned(slot->Player)) slot->TrainingLevel = owned->TrainingLevel;
}

}  // namespace slamvik
