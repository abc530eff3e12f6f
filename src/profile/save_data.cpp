/*
 * Turns an offline profile into one backup text and back, field by field and by position. The
 * writers append to one shared string, and the readers pick fields by index, so a field added on
 * one side must take the same place on the other. Later fields are optional on reading, so shorter
 * texts still load. One NumberReader runs through a whole section and remembers a failure, and
 * ProfileDataFromCSV joins the outcomes of the three sections.
 */
#include "src/profile/save_data.h"

#include "engine/core/log.h"
#include "engine/culture/date_format.h"
#include "src/online/regional_bias_controller.h"
#include "src/profile/save_file_formats.h"

namespace slamvik {

namespace {
using SaveFileFormats::ParseNumber;
using SaveFileFormats::Split;

// A text holding the new mark anywhere is cut only there; the old mark counts only when the new
// one is absent.
std::vector<std::string> Sections(std::string_view data) {
  bool marked = data.find(SaveData::SectionMark) != std::string_view::npos;
  return Split(data, marked ? SaveData::SectionMark : SaveData::OldSectionMark);
}

std::string JoinIds(const std::vector<int>& ids, std::string_view delimiter) {
  std::string out;
  for (size_t k = 0; k < ids.size(); ++k) {
    if (k) out += delimiter;
    out += std::to_string(ids[k]);
  }
  return out;
}

// Reads whole numbers; the first text that is not one marks the section unreadable.
class NumberReader {
 public:
  explicit NumberReader(std::string_view origin) : origin_(origin) {}
  // A bad text gives 0 and reading goes on, so the caller must ask ok() at the end. Only the first
  // bad text is logged.
  int Read(std::string_view text) {
    auto n = ParseNumber(text);
    if (n) return *n;
    if (ok_) Log::Error(Log::Text("The backup text's ", origin_, " holds '", text, "' where a number belongs"));
    ok_ = false;
    return 0;
  }
  // Non-empty pieces of a ":"-list, as numbers.
  void ReadList(std::string_view field, std::vector<int>& out) {
    // An empty list is an empty field, which Split returns as one empty piece; without the skip it
    // would count as a bad number.
    for (const std::string& piece : Split(field, ":"))
      if (!piece.empty()) out.push_back(Read(piece));
  }
  bool ok() const { return ok_; }

 private:
  std::string_view origin_;
  bool ok_ = true;
};
// One kind's pack slots: "k:" then each slot's unlock time and ":". An unlock time holds ":"
// itself ("MM/dd/yyyy HH:mm:ss" is three pieces), and a slot whose timer has not started
// writes an empty piece, so the pieces are put back together: three that join into a time
// are one timed slot, any other piece one slot as it is (empty: not started). The piece
// after the last ":" is the end of the field, not a slot.
void ReadPackSlots(std::string_view field, int kind, std::vector<std::shared_ptr<UserChest>>& slots) {
  // For kind 2, "2:" means no slots and "2:::" two slots not started: the pieces are "2" and three
  // empty ones, of which the last is dropped.
  auto pieces = Split(field, ":");
  // A field that does not open with its own kind adds no slots, yet does not fail the section.
  if (pieces.empty() || pieces[0] != std::to_string(kind)) return;
  if (pieces.back().empty()) pieces.pop_back();
  for (size_t k = 1; k < pieces.size();) {
    // Three pieces are tried first, because a timed slot taken piece by piece would become three
    // slots.
    if (k + 2 < pieces.size()) {
      std::string joined = pieces[k] + ":" + pieces[k + 1] + ":" + pieces[k + 2];
      if (Culture::ParseDateTime(joined)) {
        slots.push_back(UserChest::CreateUserChest(kind, joined));
        k += 3;
        continue;
      }
    }
    slots.push_back(UserChest::CreateUserChest(kind, pieces[k]));
    ++k;
  }
}
}  // namespace

// ---- writing ----

std::string SaveData::ProfileDataToCSV(const OfflineProfileData& profileData) {
  std::string builder;
  // The first two sections end with the mark and the team, written last, does not, so cutting at
  // the marks gives three parts.
  CreateUserProfileCSV(*profileData.userProfile, builder);
  CreateUserUnlocksCSV(profileData, builder);
  CreateUserTeamCSV(profileData, builder);
  return builder;
}

void SaveData::CreateUserProfileCSV(const UserProfile& p, std::string& b) {
  auto add = [&b](const std::string& field) { b += field + ","; };
  auto num = [&add](int v) { add(std::to_string(v)); };
  // "§" is two bytes; it goes as a whole, before the one-byte separators.
  std::string name = p.userName;
  // The search starts from the front each time, since removing one mark can bring the two bytes of
  // another together.
  for (size_t at; (at = name.find(SectionMark)) != std::string::npos;) name.erase(at, SectionMark.size());
  add(SaveFileFormats::WithoutSeparators(name, ",;:|#"));
  // Fields 1 to 19, in the order of the pointer table in LoadUserProfileFromCSV; the two lists
  // must change together.
  for (int v : {p.userLevel, p.currentXP, p.currentCoins, p.currentCash, p.currentDunks, p.totalCoins, p.totalCash,
                p.gamesPlayed, p.gamesWon, p.totalPoints, p.totalSteals, p.totalDunks, p.totalShotsTaken, p.total1v1,
                p.total2v2, p.total3v3, p.targetedAds, p.newUserLevel, p.freeGiftLevel})
    num(v);
  add(p.lastFreeGiftTime);
  add(p.purchasedBundles);
  num(p.userStage);
  num(RegionalBiasController::Current()->GetCountryIndex(p.userFlag));
  for (int v :
       {p.freeShotsAvailable, p.goldenShotsAvailable, p.currentDraftPoints, p.totalDraftPoints, p.freeDraftPointsLevel})
    num(v);
  // The last field, number 29, takes no comma, so no empty field stands before the mark.
  b += p.lastFreeDraftPointsTime;
  b += SectionMark;
}

void SaveData::CreateUserUnlocksCSV(const OfflineProfileData& d, std::string& b) {
  for (const auto& [id, player] : d.userPlayers)
    if (player)
      b += std::to_string(id) + ":" + std::to_string(player->Quantity) + ":" + std::to_string(player->TrainingLevel) +
           "|";
  // Fields 1 to 3, written even for a kind without slots, so that the lists after them keep their
  // places.
  for (int kind = 1; kind <= 3; ++kind) {
    b += "," + std::to_string(kind) + ":";
    for (const auto& slot : d.userChests)
      if (slot && slot->PackId == kind) b += slot->UnlocksAt + ":";
  }
  for (const auto* list :
       {&d.unlockedJerseys, &d.unlockedPants, &d.unlockedBoots, &d.unlockedEmblems, &d.unlockedKits, &d.rewardChests})
    b += "," + JoinIds(*list, ":");
  b += ",";
  for (const auto& [id, count] : d.userTournamentsWon) b += std::to_string(id) + ":" + std::to_string(count) + "|";
  b += "," + JoinIds(d.TierWinnings, ":");
  b += "," + JoinIds(d.unlockedAccessories, ":");
  b += "," + JoinIds(d.unlockedBasketballs, ":");
  b += SectionMark;
}

void SaveData::CreateUserTeamCSV(const OfflineProfileData& d, std::string& b) {
  // Without a team the third section is empty and splits into one field, so both CheckDataValidity
  // and the reader turn the text down.
  if (!d.userTeam) return;
  const UserTeam& t = *d.userTeam;
  b += JoinIds({t.playerOne.Player, t.playerTwo.Player, t.playerThree.Player, t.TeamJersey, t.TeamPants, t.TeamBoots,
                t.TeamEmblem, t.playerOne.AccessorySet, t.playerOne.Boots, t.playerTwo.AccessorySet, t.playerTwo.Boots,
                t.playerThree.AccessorySet, t.playerThree.Boots, t.TeamBasketball},
               ",");
}

// ---- checking ----

bool SaveData::CheckDataValidity(std::string_view data) {
  // Only sections and fields are counted; a bad number shows up in the reader alone. The reader
  // also accepts more than three sections and ignores the extra ones.
  auto sections = Sections(data);
  return sections.size() == 3 && CSV_UserProfileValidity(sections[0]) && CSV_UserUnlocksValidity(sections[1]) &&
         CSV_UserTeamValidity(sections[2]);
}

bool SaveData::CSV_UserProfileValidity(std::string_view section) { return Split(section, ",").size() > 23; }
bool SaveData::CSV_UserUnlocksValidity(std::string_view section) { return Split(section, ",").size() > 9; }
bool SaveData::CSV_UserTeamValidity(std::string_view section) { return Split(section, ",").size() > 6; }

// ---- reading ----

bool SaveData::ProfileDataFromCSV(std::string_view saveData, std::unique_ptr<OfflineProfileData>& serverProfileData) {
  serverProfileData = std::make_unique<OfflineProfileData>();
  serverProfileData->userProfile->userLevel = 0;
  if (saveData.empty()) return false;
  auto sections = Sections(saveData);
  if (sections.size() <= 2) return false;
  // Each section is read before the results are joined; in a single && chain, a failure would
  // leave the later sections unread and their bad numbers unlogged.
  bool profile = LoadUserProfileFromCSV(*serverProfileData, sections[0]);
  bool unlocks = LoadUserUnlocksFromCSV(*serverProfileData, sections[1]);
  bool team = LoadUserTeamCSV(*serverProfileData, sections[2]);
  return profile && unlocks && team;
}

bool SaveData::LoadUserProfileFromCSV(OfflineProfileData& data, std::string_view section) {
  auto f = Split(section, ",");
  if (f.size() <= 23) return false;
  NumberReader n("profile section");
  // A section that is too short leaves the old record in place, but one with a bad number still
  // replaces it, so the caller must heed the result.
  auto p = std::make_unique<UserProfile>();
  p->userName = f[0];
  int* numbers[] = {&p->userLevel,   &p->currentXP,   &p->currentCoins,    &p->currentCash,  &p->currentDunks,
                    &p->totalCoins,  &p->totalCash,   &p->gamesPlayed,     &p->gamesWon,     &p->totalPoints,
                    &p->totalSteals, &p->totalDunks,  &p->totalShotsTaken, &p->total1v1,     &p->total2v2,
                    &p->total3v3,    &p->targetedAds, &p->newUserLevel,    &p->freeGiftLevel};
  // Entry k takes field k + 1, as field 0 is the name: freeGiftLevel, k = 18, comes from field 19.
  for (size_t k = 0; k < std::size(numbers); ++k) *numbers[k] = n.Read(f[k + 1]);
  p->lastFreeGiftTime = f[20];
  p->purchasedBundles = f[21];
  p->userStage = n.Read(f[22]);
  // Parsed outside the NumberReader, because text that is no number is valid here: it is kept as
  // the flag itself.
  if (auto index = ParseNumber(f[23]))
    p->userFlag = RegionalBiasController::Current()->GetRandomCountry(*index);
  else
    p->userFlag = f[23];
  // Later fields are read in groups, each only when complete: with 27 fields, 24 and 25 are read
  // and 26 is ignored.
  if (f.size() > 25) {
    p->freeShotsAvailable = n.Read(f[24]);
    p->goldenShotsAvailable = n.Read(f[25]);
  }
  if (f.size() > 27) {
    p->currentDraftPoints = n.Read(f[26]);
    p->totalDraftPoints = n.Read(f[27]);
  }
  if (f.size() >= 30) {
    p->freeDraftPointsLevel = n.Read(f[28]);
    p->lastFreeDraftPointsTime = f[29];
  }
  data.userProfile = std::move(p);
  return n.ok();
}

bool SaveData::LoadUserUnlocksFromCSV(OfflineProfileData& data, std::string_view section) {
  auto f = Split(section, ",");
  if (f.size() < 10) return false;
  NumberReader n("unlocks section");
  data.userPlayers.clear();
  for (const std::string& part : Split(f[0], "|")) {
    auto pieces = Split(part, ":");
    if (pieces.size() <= 2) continue;
    int id = n.Read(pieces[0]), quantity = n.Read(pieces[1]), level = n.Read(pieces[2]);
    auto record = std::make_shared<UserPlayer>();
    // The first entry of an id wins. A record whose Init returns false is left out without failing
    // the section, while a bad number fails it.
    if (n.ok() && record->Init(id, quantity, level) && !data.userPlayers.count(id)) data.userPlayers[id] = record;
  }
  data.userChests.clear();
  for (int kind = 1; kind <= 3; ++kind) ReadPackSlots(f[static_cast<size_t>(kind)], kind, data.userChests);
  for (auto* list : {&data.unlockedJerseys, &data.unlockedPants, &data.unlockedBoots, &data.unlockedEmblems,
                     &data.unlockedKits, &data.unlockedAccessories, &data.unlockedBasketballs})
    list->clear();
  std::vector<int>* lists[] = {&data.unlockedJerseys, &data.unlockedPants, &data.unlockedBoots,
                               &data.unlockedEmblems, &data.unlockedKits,  &data.rewardChests};
  data.rewardChests.clear();
  for (size_t k = 0; k < std::size(lists); ++k) n.ReadList(f[4 + k], *lists[k]);
  data.userTournamentsWon.clear();
  // The shortest accepted form: tournament wins end up empty and TierWinnings is left as it was.
  if (f.size() == 10) return n.ok();
  for (const std::string& part : Split(f[10], "|")) {
    auto pieces = Split(part, ":");
    if (pieces.size() > 1) data.userTournamentsWon.emplace(n.Read(pieces[0]), n.Read(pieces[1]));
  }
  if (f.size() == 11) return n.ok();
  std::vector<int> tiers;
  n.ReadList(f[11], tiers);
  // Copied by position, so TierWinnings keeps its length: extra numbers are dropped and missing
  // ones leave the old value.
  for (size_t k = 0; k < tiers.size() && k < data.TierWinnings.size(); ++k) data.TierWinnings[k] = tiers[k];
  // With 12 or 13 fields neither list is read, and both stay empty from the clearing above.
  if (f.size() < 14) return n.ok();
  n.ReadList(f[12], data.unlockedAccessories);
  n.ReadList(f[13], data.unlockedBasketballs);
  return n.ok();
}

bool SaveData::LoadUserTeamCSV(OfflineProfileData& data, std::string_view section) {
  auto team = UserTeam::CreateUserTeam();
  auto f = Split(section, ",");
  if (f.size() <= 6) return false;
  NumberReader n("team section");
  team->playerOne.Player = n.Read(f[0]);
  team->playerTwo.Player = n.Read(f[1]);
  team->playerThree.Player = n.Read(f[2]);
  team->TeamJersey = n.Read(f[3]);
  team->TeamPants = n.Read(f[4]);
  team->TeamBoots = n.Read(f[5]);
  team->TeamEmblem = n.Read(f[6]);
  // Each player first gets the team's kit. This must come before the 14-field part, which then
  // replaces the boots player by player.
  for (UserTeamPlayer* slot : {&team->playerOne, &team->playerTwo, &team->playerThree}) {
    slot->Jersey = team->TeamJersey;
    slot->Pants = team->TeamPants;
    slot->Boots = team->TeamBoots;
    slot->Emblem = team->TeamEmblem;
  }
  if (f.size() == 14) {
    team->playerOne.AccessorySet = n.Read(f[7]);
    team->playerOne.Boots = n.Read(f[8]);
    team->playerTwo.AccessorySet = n.Read(f[9]);
    team->playerTwo.Boots = n.Read(f[10]);
    team->playerThree.AccessorySet = n.Read(f[11]);
    team->playerThree.Boots = n.Read(f[12]);
    team->TeamBasketball = n.Read(f[13]);
  }
  // Called only once all the ids are in place.
  team->AssignAllItems();
  data.userTeam = team;
  return n.ok();
}

}  // namespace slamvik
