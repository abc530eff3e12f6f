// The match result as one unit: a process killed after any single write of a finished match's
// result, or part-way through one, leaves the next start with the whole result or none of it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>

#include "engine/storage/regular_file.h"
#include "engine/storage/set_aside.h"
#include "tests/profile/profile_fixture.h"

namespace slamvik::testing {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

class MatchResultUnitTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Log::SetEchoToStderr(false);
    MainGameDataHolder* h = StartedHolder();
    h->GrantStarterTeamOnce();
    OfflineProfileData& p = *h->ProfileData;
    UseThreeLevels();
    p.userTournament = UserTournament::CreateUserTournament("01/02/2027 10:00:00");
    p.userTournament->roundResults.push_back(std::make_shared<RoundResult>());
    p.userChampionship = std::make_unique<UserChampionship>();
    h->SaveAllData(false);
    h->SaveUserChampionship(false);
    FreshRuntime();
    StartedHolder();
    FreshRuntime();
    before = Snapshot();
  }

  // What a won league match records: the end statistics, then the result with a level-up
  // (a notification), coins, a pack, the tournament round and the championship.
  void RecordAWin() {
    MainGameDataHolder* h = MainGameDataHolder::Current();
    OfflineProfileData& p = *h->ProfileData;
    UseThreeLevels();
    h->BeginMatchResult();
    p.AddDunks(2);
    p.AddTotalShotsTaken(9);
    p.Add1v1GamesPlayed(1);
    MainGameDataHolder::MatchResultUnit unit(*h);
    h->AddBallSteal(3);
    h->AddPointScored(21);
    h->AddGamesPlayed(1);
    h->AddGamesWon(1);
    h->AddXP(260);
    h->AddCoins(150);
    h->AddUserChest(1, true);
    ++p.userTournament->roundResults[0]->userWins;
    h->SaveUserTournament(false);
    ++p.userChampionship->Wins;
    h->SaveUserChampionship(false);
  }

  // The result in a child process that is killed as asked; its exit status. The child starts
  // from this process's holder, started on the profile before the match.
  int RecordInChild(std::optional<int> crashAfterWrites, std::optional<size_t> crashAfterBytes) {
    pid_t child = fork();
    if (child == 0) {
      AtomicFile::testing::CrashAfterWrites(crashAfterWrites);
      AtomicFile::testing::CrashAfterBytes(crashAfterBytes);
      RecordAWin();
      MainGameDataHolder::Current()->CommitMatchResult();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  Files Snapshot() const {
    Files files;
    for (const auto& e : fs::directory_iterator(dataDir)) {
      std::string name = e.path().filename().string();
      if (name == Preferences::FileName || SetAside::IsCopy(name)) continue;
      // The shoot-out's reward sets are drawn anew at every start; the match writes neither.
      if (name == "FreeRewardSet.csv" || name == "GoldRewardSet.csv") continue;
      files[name] = RegularFile::Read(e.path(), 64u << 20).text;
    }
    return files;
  }

  void Restore(const Files& files) const {
    for (const auto& e : fs::directory_iterator(dataDir)) fs::remove_all(e.path());
    for (const auto& [name, bytes] : files) ASSERT_TRUE(AtomicFile::Write(dataDir / name, bytes));
  }

  // The next start, and what it leaves on disk; `whole` makes a new process's whole start,
  // otherwise only its first step, the recovery of interrupted writes, runs. Afterwards the
  // folder and this process's holder are back on the profile before the match.
  Files NextStart(bool whole) {
    Files files;
    if (whole) {
      FreshRuntime();
      StartedHolder();
      files = Snapshot();
      Restore(before);
      FreshRuntime();
      StartedHolder();
    } else {
      MainGameDataHolder::Current()->RecoverInterruptedWrites();
      files = Snapshot();
      Restore(before);
    }
    return files;
  }

  Files before;
};

TEST_F(MatchResultUnitTest, AKillAfterAnyWriteOrWithinOneLeavesTheWholeResultOrNone) {
  AtomicFile::testing::SetFlushToDisk(false);
  StartedHolder();
  ASSERT_EQ(RecordInChild(std::nullopt, std::nullopt), 0);
  const Files after = NextStart(true);
  ASSERT_NE(after, before);
  for (const char* name :
       {"UserProfile.json", "UserNotifications.json", "Chest1.json", "UserTournament.json", "UserChampionship.json"})
    EXPECT_NE(after.at(name), before.count(name) ? before.at(name) : "") << name << " is part of the result";
  EXPECT_FALSE(after.count(MainGameDataHolder::MatchResultJournalName));

  int kills = 0, whole = 0, none = 0;
  auto check = [&](const std::string& what, bool wholeStart) {
    Files next = NextStart(wholeStart);
    EXPECT_TRUE(next == before || next == after) << what << " left a half-written result";
    whole += next == after;
    none += next == before;
    for (const auto& [name, bytes] : next) EXPECT_FALSE(AtomicFile::IsTemporaryPath(name)) << what << " " << name;
  };
  // After each whole write: the journal, then each file it holds.
  for (int writes = 1;; ++writes) {
    int status = RecordInChild(writes, std::nullopt);
    if (status == 0) break;
    ASSERT_EQ(status, AtomicFile::testing::CrashExitCode);
    ++kills;
    check("a kill after write " + std::to_string(writes), true);
  }
  EXPECT_GE(kills, 6) << "the journal and at least five files";
  // Part-way through a write: the journal's, at every few bytes, then a file's.
  size_t journalBytes = 0;
  for (const auto& [name, bytes] : after)
    if (!before.count(name) || before.at(name) != bytes) journalBytes += bytes.size();
  for (size_t bytes = 0; bytes < journalBytes; bytes += std::max<size_t>(1, journalBytes / 200)) {
    if (RecordInChild(std::nullopt, bytes) == 0) {
      Restore(before);
      continue;
    }
    ++kills;
    check("a kill after byte " + std::to_string(bytes), false);
  }
  EXPECT_GE(kills, 200);
  EXPECT_GT(whole, 0);
  EXPECT_GT(none, 0);
  AtomicFile::testing::SetFlushToDisk(true);
  std::printf("match result: %d kills, %d whole, %d none, 0 half-written\n", kills, whole, none);
}

TEST_F(MatchResultUnitTest, AFailedResultWriteOnAFullDiskIsReportedAndChangesNothing) {
  MainGameDataHolder* h = StartedHolder();
  std::vector<std::string> reported;
  ScopedConnection c(MainGameDataHolder::OnSaveFailed.Subscribe([&](const std::string& f) { reported.push_back(f); }));
  AtomicFile::testing::FailWrites(ENOSPC);
  RecordAWin();
  AtomicFile::testing::FailWrites(std::nullopt);
  ASSERT_EQ(h->saveFailures().size(), 1u);
  EXPECT_NE(h->saveFailures().front().find("MatchResult.journal"), std::string::npos) << h->saveFailures().front();
  EXPECT_NE(h->saveFailures().front().find("No space left on device"), std::string::npos) << h->saveFailures().front();
  EXPECT_EQ(reported, h->saveFailures());
  EXPECT_EQ(NextStart(true), before);
}

// Outside a match result each write stands alone: each failure names its file.
TEST_F(MatchResultUnitTest, EachFailedWriteNamesItsFileAndReason) {
  MainGameDataHolder* h = StartedHolder();
  AtomicFile::testing::FailWrites(EROFS);
  h->AddCoins(10);
  h->AddGamesPlayed(1);
  AtomicFile::testing::FailWrites(std::nullopt);
  ASSERT_EQ(h->saveFailures().size(), 2u);
  for (const std::string& failure : h->saveFailures()) {
    EXPECT_NE(failure.find("UserProfile.json"), std::string::npos) << failure;
    EXPECT_NE(failure.find("Read-only file system"), std::string::npos) << failure;
  }
  EXPECT_EQ(NextStart(true), before);
}

}  // namespace
}  // namespace slamvik::testing
