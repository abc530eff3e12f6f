// A user's disk, as hands and tools treat it: one save file of a whole profile damaged in one
// way, then a start as the executable makes it (load, the starter grant, the save at the end).
// Each case: no crash, every other file byte-identical, the damaged file kept aside and left
// as it is, a logged error naming it, and nothing granted.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>

#include "engine/storage/regular_file.h"
#include "engine/storage/set_aside.h"
#include "src/profile/aes.h"
#include "src/profile/game_result_tracker.h"
#include "tests/profile/profile_fixture.h"

namespace slamvik::testing {
namespace {

namespace fs = std::filesystem;
using Brendor::Data::Cryptography::AES;

using Files = std::map<std::string, std::string>;

struct Damage {
  const char* name;
  std::function<void(const fs::path& file, const std::string& bytes)> apply;
  bool leavesRegularFile = true;
};

void Put(const fs::path& file, const std::string& bytes) {
  fs::remove_all(file);
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string RandomBytes(size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

const Damage Damages[] = {
    {"truncated to half", [](const fs::path& f, const std::string& b) { Put(f, b.substr(0, b.size() / 2)); }},
    {"one byte short", [](const fs::path& f, const std::string& b) { Put(f, b.substr(0, b.size() - 1)); }},
    {"bytes flipped",
     [](const fs::path& f, std::string b) {
       for (size_t k = b.size() / 3; k < b.size(); k += 7) b[k] = static_cast<char>(b[k] ^ 0x21);
       Put(f, b);
     }},
    // One flipped bit makes a Base64 "l" a ",": no longer a cipher text, not yet a plain one.
    {"a letter turned into a comma",
     [](const fs::path& f, std::string b) {
       size_t at = b.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", b.size() / 2);
       if (at != std::string::npos) b[at] = ',';
       Put(f, b);
     }},
    {"emptied", [](const fs::path& f, const std::string&) { Put(f, ""); }},
    {"plain JSON", [](const fs::path& f, const std::string&) { Put(f, "{\"unrelated\":1}"); }},
    {"random bytes", [](const fs::path& f, const std::string&) { Put(f, RandomBytes(4096, 5)); }},
    {"another pass phrase",
     [](const fs::path& f, const std::string& b) {
       Put(f, AES::Encrypt(AES::Decrypt(b, MainGameDataHolder::aba()) + " ", "another pass phrase"));
     }},
    {"too large",
     [](const fs::path& f, const std::string&) {
       Put(f, "");
       fs::resize_file(f, 8u << 20);
     }},
    {"a directory",
     [](const fs::path& f, const std::string&) {
       fs::remove(f);
       fs::create_directories(f / "inside");
     },
     false},
    {"a FIFO",
     [](const fs::path& f, const std::string&) {
       fs::remove(f);
       ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
     },
     false},
    {"a dangling link",
     [](const fs::path& f, const std::string&) {
       fs::remove(f);
       fs::create_symlink(f.string() + ".gone", f);
     },
     false},
    {"a link loop",
     [](const fs::path& f, const std::string&) {
       fs::remove(f);
       fs::create_symlink(f, f);
     },
     false},
    {"a link to a device",
     [](const fs::path& f, const std::string&) {
       fs::remove(f);
       fs::create_symlink("/dev/zero", f);
     },
     false},
};

// The lists whose reader takes an empty text as an empty collection.
bool EmptyIsAList(const std::string& name) {
  return name.find(".csv") != std::string::npos && name != "UserTeam.csv" && name != "TierWinnings.csv" &&
         name != "SeasonPass.csv" && name != "FreeRewardSet.csv" && name != "GoldRewardSet.csv";
}

// The shoot-out's reward sets are drawn anew at every start (their stored day has begun), and
// a draw redraws the entries the user cannot win, so their bytes change from start to start.
bool DrawnAtEachStart(const std::string& name) { return name == "FreeRewardSet.csv" || name == "GoldRewardSet.csv"; }

class DamagedSaveFilesTest : public ProfileTest, public ::testing::WithParamInterface<size_t> {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Log::SetEchoToStderr(false);
    MakeWholeProfile();
    FreshRuntime();
    StartedHolder()->SaveAllData(false);  // as a load leaves it (the lists' base ids added)
    FreshRuntime();
    base = Snapshot();
    StartedHolder();
    baseProfile = Owned();
    FreshRuntime();
    ASSERT_EQ(Kept(Snapshot()), Kept(base)) << "a start that changes nothing writes nothing new";
  }

  // Something in every collection, written as the game writes it.
  void MakeWholeProfile() {
    MainGameDataHolder* h = StartedHolder();
    h->GrantStarterTeamOnce();
    OfflineProfileData& p = *h->ProfileData;
    p.userProfile->userName = "Ann";
    p.userProfile->userLevel = 4;
    p.userProfile->currentCoins = 900;
    h->UnlockAccessory(*catalogue->AccessorySets.back());
    h->UnlockKit(*catalogue->Kits.front());
    h->AddUserChest(catalogue->Packs.front()->Id, false);
    h->AddUserChest(catalogue->Packs.back()->Id, false);
    p.rewardChests = {catalogue->Packs.front()->Id};
    p.userTournamentsWon = {{1, 2}};
    p.championships = {{2, 1}};
    p.cups = {{3, 1}};
    p.TierWinnings[2] = 50;
    p.tournamentRewards[0] = {BundleItem(7, 0, 500)};
    p.userSeasonPass = std::make_unique<UserSeasonPass>();
    p.userSeasonPass->Points = 3;
    p.userChampionship = std::make_unique<UserChampionship>();
    p.userTournament = UserTournament::CreateUserTournament("01/02/2027 10:00:00");
    p.userTournament->tournamentId = 2;
    p.userTournament->roundResults.push_back(std::make_shared<RoundResult>());
    UserNotification n;
    n.Data = "welcome";
    h->AddNotification(n);
    h->gameResultTracker->OnGameEnd(3, 1, 21, 15);
    h->SaveAllData(false);
    h->SaveRewardChests();
    h->SaveUserChampionshipResults();
    h->SaveCupResults();
    h->SaveTournamentRewards();
    h->SaveSeasonPass(false);
    h->SaveUserChampionship(false);
    h->GetNextRewardSets();
  }

  Files Snapshot() const {
    Files files;
    for (const auto& e : fs::directory_iterator(dataDir)) {
      std::string name = e.path().filename().string();
      if (name == Preferences::FileName || !fs::is_regular_file(fs::symlink_status(e.path()))) continue;
      files[name] = RegularFile::Read(e.path(), 64u << 20).text;
    }
    return files;
  }

  static Files Kept(Files files) {
    std::erase_if(files, [](const auto& f) { return DrawnAtEachStart(f.first); });
    return files;
  }

  // What the profile owns, as comparable lists.
  std::map<std::string, std::vector<int>> Owned() const {
    const OfflineProfileData& p = *MainGameDataHolder::Current()->ProfileData;
    std::map<std::string, std::vector<int>> owned;
    for (const auto& [id, record] : p.userPlayers) owned["players"].push_back(id);
    owned["jerseys"] = p.unlockedJerseys;
    owned["pants"] = p.unlockedPants;
    owned["boots"] = p.unlockedBoots;
    owned["emblems"] = p.unlockedEmblems;
    owned["kits"] = p.unlockedKits;
    owned["accessories"] = p.unlockedAccessories;
    owned["basketballs"] = p.unlockedBasketballs;
    owned["reward packs"] = p.rewardChests;
    owned["coins"] = {p.userProfile->currentCoins};
    owned["level"] = {p.userProfile->userLevel};
    for (auto& [kind, ids] : owned) std::sort(ids.begin(), ids.end());
    return owned;
  }

  // The start the executable makes: load, the starter grant, the save as the menu hands over
  // to the match, the save at the end.
  std::map<std::string, std::vector<int>> StartOnce() {
    MainGameDataHolder* h = StartedHolder();
    EXPECT_TRUE(h->HasLocalProfile());
    h->GrantStarterTeamOnce();
    auto owned = Owned();
    h->SaveBeforeSceneChange();
    h->SaveAllData(false);
    return owned;
  }

  Files base;
  std::map<std::string, std::vector<int>> baseProfile;
};

TEST_P(DamagedSaveFilesTest, OneDamagedFileIsKeptAsideLoggedAndNeverSpreads) {
  const Damage& damage = Damages[GetParam()];
  int cases = 0;
  for (const auto& [name, bytes] : base) {
    if (name == "StarterGrant.csv") continue;  // only its presence is read
    SCOPED_TRACE(std::string(damage.name) + " " + name);
    for (const auto& e : fs::directory_iterator(dataDir)) fs::remove_all(e.path());
    for (const auto& [other, otherBytes] : base) Put(dataDir / other, otherBytes);
    const fs::path file = dataDir / name;
    damage.apply(file, bytes);
    const bool regular = fs::is_regular_file(fs::symlink_status(file));
    const std::string damagedBytes = regular ? RegularFile::Read(file, 64u << 20).text : std::string();
    FreshRuntime();
    std::vector<std::string> errors;
    ScopedConnection c(Log::OnMessage().Subscribe([&](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    }));

    auto owned = StartOnce();
    ++cases;

    Files after = Snapshot();
    for (const auto& [other, otherBytes] : base)
      if (other != name && !DrawnAtEachStart(other)) {
        EXPECT_EQ(after[other], otherBytes) << other << " changed";
      }
    for (const auto& [other, otherBytes] : after)
      EXPECT_TRUE(base.count(other) || SetAside::IsCopy(other)) << "new file " << other;
    for (const auto& [kind, ids] : owned) {
      const auto& had = baseProfile[kind];
      bool scalar = kind == "coins" || kind == "level";
      EXPECT_TRUE(scalar ? ids <= had : std::includes(had.begin(), had.end(), ids.begin(), ids.end()))
          << "granted " << kind;
    }
    // The shoot-out's reward sets are the catalogue's draw of the day, drawn anew when unusable.
    if (DrawnAtEachStart(name)) continue;

    if (std::string(damage.name) == "emptied" && EmptyIsAList(name)) continue;  // an empty list, as the reader reads it
    bool named = std::any_of(errors.begin(), errors.end(),
                             [&](const std::string& e) { return e.find(name) != std::string::npos; });
    EXPECT_TRUE(named) << "no logged error names it";
    if (!regular) {
      EXPECT_TRUE(RegularFile::Present(file)) << "the entry is left as it is";
      continue;
    }
    EXPECT_EQ(RegularFile::Read(file, 64u << 20).text, damagedBytes) << "overwritten";
    bool keptAside = false;
    for (const auto& [other, otherBytes] : after)
      keptAside |= other.rfind(name + SetAside::Mark, 0) == 0 && otherBytes == damagedBytes;
    EXPECT_TRUE(keptAside || damagedBytes.size() > (4u << 20)) << "no copy aside";
  }
  EXPECT_GE(cases, 20);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSaveFilesTest, ::testing::Range<size_t>(0, std::size(Damages)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           std::string name = Damages[info.param].name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// What editors and copy tools do to a file is not damage: the collection loads as written.
TEST_F(ProfileTest, SurroundingBlanksAndLineBreaksAreIgnored) {
  MainGameDataHolder* h = StartedHolder();
  h->GrantStarterTeamOnce();
  std::vector<int> jerseys = h->ProfileData->unlockedJerseys;
  ASSERT_FALSE(jerseys.empty());
  FreshRuntime();
  std::string cipher = RawText("/UserJerseys.csv");
  WritePlain("/UserJerseys.csv", "\n  " + cipher + "\r\n\n");
  WritePlain("/UserPants.csv", " 4, 5 \n");
  Log::SetEchoToStderr(false);
  h = StartedHolder();
  EXPECT_EQ(h->ProfileData->unlockedJerseys, jerseys);
  EXPECT_TRUE(h->damagedFiles().empty());
}

}  // namespace
}  // namespace slamvik::testing
