// The competition records through the holder: tournament rounds and reward sets, tier
// winnings, the championship with its lives, cup and expiry, and the season pass.

#include <gtest/gtest.h>

#include "engine/culture/date_format.h"
#include "src/menu/not_enough_funds_popup_controller.h"
#include "src/profile/championship.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/save_file_formats.h"
#include "src/profile/season_pass.h"
#include "src/shell/game_settings.h"
#include "tests/profile/profile_fixture.h"

namespace slamvik::testing {
namespace {

using Status = RoundResult::RoundStatus;
using ChampionshipMode::Bowl;
using ChampionshipMode::Championship;
using ChampionshipMode::Stage;

// Each test gets a freshly started holder, sets up tournaments, cups and championships straight in
// its profile or the catalogue, calls the holder, and then checks the profile in memory, the save
// files and the raised events. Reading the files back is what shows that a change was written and
// not just made in memory. Tests that restart call FreshRuntime and take a new holder from
// StartedHolder; the member belongs to the runtime before that and is not used again.
class CompetitionTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    holder = StartedHolder();
  }

  // A running tournament with rounds of these statuses, the last one current.
  UserTournament& RunTournament(std::vector<Status> statuses) {
    // The profile and this helper share one object, so a test can edit the returned reference and
    // the holder sees the change. The reference must not be used once the holder has dropped the
    // tournament, as TournamentCompleted does.
    auto t = UserTournament::CreateUserTournament("12/31/2026 00:00:00");
    t->tournamentId = 5;
    for (Status s : statuses) {
      auto round = std::make_shared<RoundResult>();
      round->roundStatus = s;
      t->roundResults.push_back(round);
    }
    // Two statuses give round 1; an empty list gives 0, not -1.
    t->currentRound = statuses.empty() ? 0 : static_cast<int>(statuses.size()) - 1;
    holder->ProfileData->userTournament = t;
    return *t;
  }
  std::vector<Status> StatusesInFile() const {
    std::vector<Status> out;
    // A tournament that cannot be read gives an empty list, and a null round reads as NotStarted,
    // so a comparison cannot tell those two apart.
    if (auto t = SaveFileFormats::TextToUserTournament(ReadBack(MainGameDataHolder::TournamentFileName)))
      for (const auto& r : t->roundResults) out.push_back(r ? r->roundStatus : Status::NotStarted);
    return out;
  }
  // Id and Index differ on purpose: results are filed under the Id (5) and reward sets under the
  // Index (2), so mixing them up fails a test.
  static Tournament TournamentOf(int rounds) {
    Tournament t;
    t.Id = 5;
    t.Index = 2;
    t.Rounds = rounds;
    return t;
  }

  // A catalogue championship of stages of these types, 72 hours long, continued for 20 cash.
  std::shared_ptr<Championship> UseChampionship(std::vector<int> stageTypes) {
    auto c = std::make_shared<Championship>();
    c->Id = 9;
    c->ExpirationHours = 72;
    c->ContinueCost = 20;
    for (int type : stageTypes) {
      auto stage = std::make_shared<Stage>();
      stage->StageType = type;
      c->Stages.push_back(stage);
    }
    catalogue->Championships = {c};
    // Cleared together with the list, so that no championship picked from the former list stays
    // current.
    catalogue->_currentChampionship.reset();
    return c;
  }
  // Cups given as (id, Index), in catalogue order.
  void UseCups(std::vector<std::pair<int, int>> cups) {
    catalogue->Bowls.clear();
    for (auto [id, index] : cups) {
      auto b = std::make_shared<Bowl>();
      b->Id = id;
      b->Index = index;
      catalogue->Bowls.push_back(b);
    }
  }
  UserChampionship ChampionshipInFile() const {
    return ReadJson<UserChampionship>(ReadBack(MainGameDataHolder::ChampionshipFileName));
  }
  // What the championship map stores before it starts a match.
  static void StoreLivesBeforeMatch(int lives) {
    // UseChampionshipLife takes a life when a match is confirmed, and ChampionshipGameWon puts
    // back the number stored here. A test that plays a won match must therefore call this before
    // it takes the life.
    GameSettings::Current()->SetInt(GameSettings::ChampionshipLivesKey, lives);
  }

  MainGameDataHolder* holder = nullptr;
};

// ---- tournament ----

TEST_F(CompetitionTest, RoundsAreAddedResetAndMovedOnAndEachChangeIsWritten) {
  int events = 0;
  ScopedConnection c = holder->OnUserTournamentUpdated.Subscribe([&] { ++events; });
  // The second argument of AddRound decides about the event only: with false the file already
  // holds [Finished, Active] while the counter is still 0, and with true the counter goes to 1.
  UserTournament& t = RunTournament({Status::Finished});
  holder->AddRound(Status::Active, false);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(StatusesInFile(), (std::vector<Status>{Status::Finished, Status::Active}));
  holder->AddRound(Status::NotStarted, true);
  EXPECT_EQ(events, 1);

  // Drops the NotStarted round just added, in memory only, so that the Active one is last again
  // when the reset runs.
  t.roundResults.pop_back();
  holder->ResetCurrentRound();
  EXPECT_EQ(StatusesInFile(), (std::vector<Status>{Status::Finished, Status::NotStarted}))
      << "[Finished, Active] starts its last round again";

  // Advancing does three things: it marks the current round RewardCollected, moves currentRound
  // on, and appends a NotStarted round. From round 0 of 3, the two entries become three and
  // currentRound becomes 1.
  t.currentRound = 0;
  holder->AdvanceTournamentRound(TournamentOf(3));
  EXPECT_EQ(t.currentRound, 1);
  EXPECT_EQ(StatusesInFile(), (std::vector<Status>{Status::RewardCollected, Status::NotStarted, Status::NotStarted}));

  // Index 2 is already past the end of a tournament of two rounds. The index stays put, but the
  // other two steps still happen, so the list grows from three to four.
  t.currentRound = 2;
  holder->AdvanceTournamentRound(TournamentOf(2));
  EXPECT_EQ(t.currentRound, 2) << "the last round is as far as it goes";
  EXPECT_EQ(t.roundResults.size(), 4u) << "a NotStarted round is still appended";
  EXPECT_EQ(t.roundResults[2]->roundStatus, Status::RewardCollected);
  EXPECT_EQ(events, 1) << "none of these raise the event";
}

TEST_F(CompetitionTest, ASeriesIsPlayedForfeitedAndTheTournamentCompleted) {
  UserTournament& t = RunTournament({Status::Active});
  // The user's score comes first: a win, a draw, a loss and two wins make 3:1, one win short of
  // ending the series.
  for (auto [left, right] : {std::pair{21, 15}, {10, 10}, {3, 11}, {21, 0}, {21, 0}})
    holder->AddTournamentGame(left, right, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "");
  RoundResult& round = *t.roundResults[0];
  EXPECT_EQ(round.userWins, 3);
  EXPECT_EQ(round.userLoses, 1) << "the draw counts neither way";
  EXPECT_EQ(round.roundStatus, Status::Active);
  holder->AddTournamentGame(15, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "");
  EXPECT_EQ(round.roundStatus, Status::Finished) << "the fourth win ends the series";
  EXPECT_EQ(SaveFileFormats::TextToUserTournament(ReadBack("/UserTournament.json"))->roundResults[0]->userWins, 4);

  holder->AddRound(Status::Active, false);
  // ForfeitSeries works on the round at currentRound. Without this line the test would depend on
  // AddRound having moved the index off the finished first round.
  t.currentRound = 1;
  holder->SetActiveRoundOpponent("Rival", UserTeam::CreateUserTeam());
  // A forfeit wipes the user's wins and gives the opponent the full number needed, so the series
  // reads as lost. The opponent's name set before it is still in the file afterwards.
  holder->ForfeitSeries();
  EXPECT_EQ(t.roundResults[1]->userWins, 0);
  EXPECT_EQ(t.roundResults[1]->userLoses, t.WinsNeeded);
  EXPECT_EQ(t.roundResults[1]->roundStatus, Status::Finished);
  EXPECT_EQ(SaveFileFormats::TextToUserTournament(ReadBack("/UserTournament.json"))->roundResults[1]->opponentGamerTag,
            "Rival");

  // Completion drops the running tournament, deletes its file and adds one win under the
  // tournament's Id, stored as "id:count|".
  holder->TournamentCompleted(TournamentOf(2));
  EXPECT_FALSE(holder->IsAnyTournamentRunning());
  EXPECT_FALSE(FileExists("/UserTournament.json"));
  EXPECT_EQ(ReadBack("/UserTournamentResults.csv"), "5:1|");
}

TEST_F(CompetitionTest, WithoutARunningTournamentOrARoundOnTheListNothingChanges) {
  Log::SetEchoToStderr(false);
  // With no tournament in the profile, each of these calls must return without creating one,
  // counting a win or leaving a file behind.
  holder->AddRound(Status::Active, true);
  holder->SetRoundStatus(0, Status::Finished);
  holder->AdvanceTournamentRound(TournamentOf(2));
  holder->ResetCurrentRound();
  holder->SetActiveRoundOpponent("Rival", nullptr);
  holder->ForfeitSeries();
  holder->AddTournamentGame(21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "");
  holder->TournamentCompleted(TournamentOf(2));
  EXPECT_FALSE(holder->IsAnyTournamentRunning());
  EXPECT_TRUE(holder->ProfileData->userTournamentsWon.empty()) << "no win counted for a tournament not played";
  EXPECT_FALSE(FileExists("/UserTournament.json"));
  EXPECT_FALSE(FileExists("/UserTournamentResults.csv"));

  UserTournament& t = RunTournament({Status::Finished});
  // The list is now [Finished, null], so 0 and 1 are the valid indexes. Setting a status fills the
  // null entry, while 2 and -1 are ignored and do not lengthen the list.
  t.roundResults.push_back(nullptr);
  holder->SetRoundStatus(1, Status::Active);
  ASSERT_NE(t.roundResults[1], nullptr) << "an empty entry gets a record";
  EXPECT_EQ(t.roundResults[1]->roundStatus, Status::Active);
  holder->SetRoundStatus(2, Status::Active);
  holder->SetRoundStatus(-1, Status::Active);
  // A current round off the list stops both calls: nothing is forfeited, and advancing neither
  // appends a round nor moves the index.
  t.currentRound = 7;
  holder->ForfeitSeries();
  holder->AdvanceTournamentRound(TournamentOf(9));
  EXPECT_EQ(t.roundResults.size(), 2u);
  EXPECT_EQ(t.currentRound, 7);
  EXPECT_EQ(StatusesInFile(), (std::vector<Status>{Status::Finished, Status::Active}));
}

TEST_F(CompetitionTest, ARoundsRewardIsTheStoredSetsEntryElseTheBundles) {
  Tournament t = TournamentOf(3);
  EXPECT_FALSE(holder->GetTournamentReward(t, 0)) << "no set and no bundle";
  // The bundle is checked before a set is stored, because a stored set replaces it completely:
  // afterwards entry 1 is empty although the bundle has a second item.
  t.rewardBundle = std::make_shared<Bundle>();
  t.rewardBundle->Items = {BundleItem(7, 0, 100), BundleItem(8, 2, 1)};
  EXPECT_EQ(holder->GetTournamentReward(t, 1)->ItemId, 2);
  holder->ProfileData->SetTournamentRewards(t.Index, {BundleItem(6, 0, 30)});
  EXPECT_EQ(holder->GetTournamentReward(t, 0)->ItemQuantity, 30);
  EXPECT_FALSE(holder->GetTournamentReward(t, 1)) << "past the stored set's end";
  EXPECT_FALSE(holder->GetTournamentReward(t, -1));
}

TEST_F(CompetitionTest, ADrawnRewardSetIsStoredUnderTheTournamentsIndexAndKept) {
  Log::SetEchoToStderr(false);
  Tournament t = TournamentOf(3);
  holder->UpdateTournamentRewardSet(t);
  EXPECT_TRUE(holder->ProfileData->tournamentRewards.empty()) << "no bundle, nothing drawn";
  t.rewardBundle = std::make_shared<Bundle>();
  t.rewardBundle->Items = {BundleItem(7, 0, 250), BundleItem(8, 2, 1)};  // coins and a pack stay as they are
  holder->UpdateTournamentRewardSet(t);
  ASSERT_EQ(holder->ProfileData->tournamentRewards.count(t.Index), 1u);
  EXPECT_EQ(holder->GetTournamentReward(t, 0)->ItemQuantity, 250);
  EXPECT_EQ(holder->GetTournamentReward(t, 1)->ItemId, 2);
  holder->SaveProfileData(false);
  // After this the set can only come from disk, so the checks below cover writing and loading it.
  FreshRuntime();
  MainGameDataHolder* again = StartedHolder();
  ASSERT_EQ(again->ProfileData->tournamentRewards.count(t.Index), 1u);
  EXPECT_EQ(again->ProfileData->tournamentRewards.at(t.Index).size(), 2u);
}

// ---- tier winnings ----

TEST_F(CompetitionTest, TierWinningsAreKeptPerCourtIndexAcrossARestart) {
  Log::SetEchoToStderr(false);
  // A list of the wrong length is not padded: the old sevens are dropped and ten zeros take their
  // place before the 500 is set.
  holder->ProfileData->TierWinnings.assign(8, 7);
  holder->SetWinnings(3, 500);
  EXPECT_EQ(holder->ProfileData->TierWinnings, (std::vector<int>{0, 0, 0, 500, 0, 0, 0, 0, 0, 0}))
      << "eight entries become ten zeros first";
  // Adding sums onto what is there (500 + 100 = 600), while the valid indexes end at 9, so 10, -1
  // and 12 leave the list alone.
  holder->AddWinnings(3, 100);
  holder->AddWinnings(0, 40);
  holder->AddWinnings(10, 99);
  holder->AddWinnings(-1, 99);
  holder->SetWinnings(12, 99);
  EXPECT_EQ(ReadBack("/TierWinnings.csv"), "40,0,0,600,0,0,0,0,0,0") << "an index off the list changes nothing";

  // With the file removed first, its return shows that even a call with an index off the list
  // saves.
  std::filesystem::remove(PathOf("/TierWinnings.csv"));
  holder->AddWinnings(10, 99);
  EXPECT_TRUE(FileExists("/TierWinnings.csv")) << "written in every case";

  holder->SaveProfileData(false);
  FreshRuntime();
  EXPECT_EQ(StartedHolder()->ProfileData->TierWinnings, (std::vector<int>{40, 0, 0, 600, 0, 0, 0, 0, 0, 0}));
}

// ---- championship ----

TEST_F(CompetitionTest, AChampionshipStartsWithFourLivesItsNextCupAndItsCupGames) {
  UseCups({{1, 0}, {2, 1}});
  holder->ProfileData->cups = {{1, 1}};
  int events = 0;
  ScopedConnection c = holder->OnUserChampionshipUpdated.Subscribe([&] { ++events; });
  // The expiry is worked out from the clock when the championship starts, so the time has to be
  // set first.
  clock->SetUtc(DateTime(2026, 3, 1, 22, 30, 0));
  holder->StartChampionship(*UseChampionship({0, 2, 2, 1}));
  EXPECT_EQ(events, 1);
  UserChampionship saved = ChampionshipInFile();
  EXPECT_TRUE(saved.Active);
  EXPECT_EQ(saved.ChampionshipId, 9);
  EXPECT_EQ(saved.Lives, 4);
  EXPECT_EQ(saved.BowlId, 2) << "cup 1 is won already";
  EXPECT_EQ(saved.BowlGames, 2) << "two stages of type 2";
  EXPECT_EQ(saved.ExpiresAt, "03/04/2026 22:30:00") << "72 hours on, in UTC";
  EXPECT_EQ(saved.CurrentStage, 0);
  EXPECT_EQ(holder->GetCurrentLives(), 4);
}

TEST_F(CompetitionTest, TheNextCupIsTheFirstByIndexNotWonYet) {
  // The catalogue order 3, 1, 2 differs from the Index order, so taking the first entry of the
  // list would fail. When each cup has been won, the answer is the one with the highest Index (3),
  // and with no cups at all it is 0.
  struct Case {
    std::vector<std::pair<int, int>> cups;  // (id, Index) in catalogue order
    std::map<int, int> won;
    int next;
  } cases[] = {
      {{{3, 3}, {1, 1}, {2, 2}}, {}, 1},
      {{{3, 3}, {1, 1}, {2, 2}}, {{1, 1}}, 2},
      {{{3, 3}, {1, 1}, {2, 2}}, {{1, 1}, {2, 1}, {3, 2}}, 3},
      {{}, {{1, 1}}, 0},
  };
  for (const Case& c : cases) {
    UseCups(c.cups);
    holder->ProfileData->cups = c.won;
    EXPECT_EQ(holder->GetNextBowlId(), c.next) << c.cups.size() << " cups, " << c.won.size() << " won";
  }
}

TEST_F(CompetitionTest, AWonMatchCostsNoLifeALostOneDoesAndTheCupCountsOnce) {
  UseCups({{4, 0}});
  holder->StartChampionship(*UseChampionship({0, 2, 2, 1}));
  // Stores 4. A lost match makes no further call, so the life taken at confirmation simply stays
  // gone and 3 remain.
  StoreLivesBeforeMatch(holder->GetCurrentLives());
  holder->UseChampionshipLife();  // a match confirmed and lost
  EXPECT_EQ(ChampionshipInFile().Lives, 3);

  // The setting still holds 4 from the lost match. Stored anew, it is 3: the life taken makes 2
  // and the win puts back 3; without this line the win would also return the lost life.
  StoreLivesBeforeMatch(holder->GetCurrentLives());
  holder->UseChampionshipLife();  // a cup game confirmed and won
  holder->ChampionshipGameWon();
  holder->CupGameWon();
  EXPECT_EQ(ChampionshipInFile().Lives, 3) << "the number stored before the match";
  EXPECT_EQ(ChampionshipInFile().CurrentStage, 1);
  EXPECT_EQ(ChampionshipInFile().BowlProgress, 1);
  EXPECT_FALSE(FileExists("/CupResults.csv"));

  // BowlProgress reaches 2, the number of type 2 stages, and cup 4 is counted. The third call
  // below takes it to 3, past that number, and must not count the cup again.
  holder->ChampionshipGameWon();
  holder->CupGameWon();
  EXPECT_EQ(ReadBack("/CupResults.csv"), "4:1|") << "the second cup game of two wins the cup";
  holder->CupGameWon();
  EXPECT_EQ(holder->ProfileData->CheckCupsWon(4), 1) << "counted once";
  EXPECT_EQ(ChampionshipInFile().BowlProgress, 3);
}

TEST_F(CompetitionTest, LivesStopAtZeroAndStayWhenTheMatchStoredNone) {
  Log::SetEchoToStderr(false);
  holder->StartChampionship(*UseChampionship({0}));
  // Six uses against four lives, so the last two find none left and must not go below zero.
  for (int k = 0; k < 6; ++k) holder->UseChampionshipLife();
  EXPECT_EQ(ChampionshipInFile().Lives, 0);

  // The rest relies on this: -1 means no match stored its lives, and a win must then leave the
  // current number alone instead of copying the -1.
  ASSERT_EQ(GameSettings::Current()->GetInt(GameSettings::ChampionshipLivesKey), -1) << "never stored";
  holder->ProfileData->userChampionship->Lives = 2;
  holder->ChampionshipGameWon();
  EXPECT_EQ(ChampionshipInFile().Lives, 2) << "not -1";
  EXPECT_EQ(ChampionshipInFile().CurrentStage, 1) << "the win still moves the stage on";

  holder->ResetChampionshipLives();
  EXPECT_EQ(ChampionshipInFile().Lives, 4);
  EXPECT_EQ(ChampionshipInFile().UsedFreeLives, 1);
}

TEST_F(CompetitionTest, APaidContinueIsWrittenAtOnceAndAShortOneChangesNothing) {
  // Created before the refused payment, because that is what has to open it on its cash page.
  auto* popup = GameObject::Create("Popup")->AddComponent<NotEnoughFundsPopupController>();
  holder->StartChampionship(*UseChampionship({0}));
  holder->ProfileData->userChampionship->Lives = 0;
  holder->SaveUserChampionship(false);
  std::string before = RawText("/UserChampionship.json");

  // One short of the cost of 20. The refusal must leave cash, lives and the file's raw text as
  // they were; adding 1 below then makes the payment just possible.
  holder->ProfileData->userProfile->currentCash = 19;
  EXPECT_FALSE(holder->ContinueChampionship());
  EXPECT_TRUE(popup->panelOpen);
  EXPECT_TRUE(popup->cashPage);
  EXPECT_EQ(holder->ProfileData->userProfile->currentCash, 19);
  EXPECT_EQ(holder->ProfileData->userChampionship->Lives, 0);
  EXPECT_EQ(RawText("/UserChampionship.json"), before);

  holder->ProfileData->AddCash(1);
  int events = 0;
  ScopedConnection c = holder->OnUserChampionshipUpdated.Subscribe([&] { ++events; });
  // Continuing sets a new expiry, 72 hours from the moment of payment and not from the start: June
  // 10 at 08:00 gives June 13 at 08:00.
  clock->SetUtc(DateTime(2026, 6, 10, 8, 0, 0));
  EXPECT_TRUE(holder->ContinueChampionship());
  EXPECT_EQ(events, 1);

  // No save is called between the payment and this restart, so ContinueChampionship itself must
  // have written both the lives and the reduced cash. Writing only one would lose the payment or
  // give the lives away.
  FreshRuntime();  // the app dies after the payment
  MainGameDataHolder* again = StartedHolder();
  ASSERT_NE(again->ProfileData->userChampionship, nullptr);
  EXPECT_EQ(again->ProfileData->userChampionship->Lives, 4);
  EXPECT_EQ(again->ProfileData->userChampionship->ExpiresAt, "06/13/2026 08:00:00");
  EXPECT_EQ(again->ProfileData->userProfile->currentCash, 0);
}

TEST_F(CompetitionTest, AFinishedChampionshipIsCountedAndAForfeitedOneIsGone) {
  std::vector<std::string> menus;
  // The event is static and outlives the test, while the lambda refers to a local list; the scoped
  // connection ends before that list is destroyed.
  ScopedConnection asked =
      MainGameDataHolder::OnMenuAsked.Subscribe([&](const std::string& alias) { menus.push_back(alias); });
  holder->StartChampionship(*UseChampionship({0}));
  holder->ChampionshipFinished();
  EXPECT_EQ(holder->ProfileData->userChampionship, nullptr);
  EXPECT_FALSE(FileExists("/UserChampionship.json"));
  EXPECT_EQ(ReadBack("/ChampionshipResults.csv"), "9:1|");

  // A second run of the same championship, so a forfeit wrongly counted would turn "9:1|" into
  // "9:2|".
  holder->StartChampionship(*UseChampionship({0}));
  holder->ForfeitChampionship();
  EXPECT_EQ(holder->ProfileData->userChampionship, nullptr);
  EXPECT_FALSE(FileExists("/UserChampionship.json"));
  EXPECT_EQ(ReadBack("/ChampionshipResults.csv"), "9:1|") << "a forfeit counts nothing";

  Log::SetEchoToStderr(false);
  // With nothing running, finishing and forfeiting count nothing, continuing is refused, and the
  // lives are reported as a full 4.
  holder->ChampionshipFinished();
  holder->ForfeitChampionship();
  EXPECT_EQ(holder->ProfileData->championships.at(9), 1) << "nothing running: nothing counted";
  EXPECT_FALSE(holder->ContinueChampionship());
  EXPECT_EQ(holder->GetCurrentLives(), 4);
  // The map at each start, the main menu after a win, the championship menu after a forfeit
  // of a saved one; nothing for operations that found nothing running.
  EXPECT_EQ(menus, (std::vector<std::string>{"mapmenu", "mainmenu", "mapmenu", "championshipmenu"}));
}

// ---- season pass ----

TEST_F(CompetitionTest, ANewSeasonPassExpiresOnTheFirstOfTheNextMonth) {
  // The two dates where a plain step of one month goes wrong: January 31 has no counterpart in
  // February, and December has to carry into the next year. The expiry is text with the month
  // first.
  struct Case {
    DateTime now;
    const char* expiry;
  } cases[] = {
      {DateTime(2027, 1, 31, 23, 59, 0), "02/01/2027"},
      {DateTime(2026, 12, 15, 9, 0, 0), "01/01/2027"},
  };
  for (const Case& c : cases) {
    // The season pass goes by local time, unlike the championship, whose tests set the UTC clock.
    clock->SetLocal(c.now);
    UserSeasonPass pass = UserSeasonPass::CreateUserSeasonPass();
    EXPECT_EQ(pass.ExpiresAt, c.expiry) << Culture::FormatDateTime(c.now);
    EXPECT_EQ(pass.SeasonPassIndex, 1);
    EXPECT_EQ(pass.Points, 0);
    EXPECT_FALSE(pass.Golden);
    EXPECT_EQ(pass.GoldenStage + pass.FreeStage, 0);
  }
}

TEST_F(CompetitionTest, AStageIsTheFirstWhosePointsAreReached) {
  SeasonPass pass;
  // The entries must run from high to low, since the first one reached wins: 150 misses 300 and
  // 200 and stops at 100, index 2. In rising order both 150 and 350 would stop at index 0.
  pass.AdvancePoints = {300, 200, 100};
  EXPECT_EQ(pass.CheckStage(350), 0);
  EXPECT_EQ(pass.CheckStage(200), 1) << "points equal to the entry reach it";
  EXPECT_EQ(pass.CheckStage(150), 2);
  EXPECT_EQ(pass.CheckStage(99), 3) << "none reached: the number of stages";
  EXPECT_EQ(SeasonPass{}.CheckStage(10), 0);
}

}  // namespace
}  // namespace slamvik::testing
