// Scoring and the match result: what a basket is worth and what it shows, the dunk streaks,
// the statistics each side records, and the result written into the profile once, read back
// from the encrypted files after a restart.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collision_2d.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/text.h"
#include "src/competitions/match_end_info.h"
#include "src/competitions/tournament_round.h"
#include "src/match/dunk_arm_controller.h"
#include "src/match/game_stats.h"
#include "src/match/head_collision_detection.h"
#include "src/match/net_controller.h"
#include "src/online/data_manager.h"
#include "src/presentation/gameplay_particle_controller.h"
#include "src/profile/championship.h"
#include "src/profile/item_collection.h"
#include "src/profile/level.h"
#include "src/profile/new_user_stage.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

// Each test loads a match, writes scores, statistics or a ball owner straight into the game
// controller `gc`, calls its scoring or recording methods and reads the outcome from the profile
// in `holder`. This keeps most results independent of physics. Data assets such as the court go
// into the settings before the scene is loaded. Where a test calls both, StoreGameEndStatsTemp
// comes before RecordProfileData, as at the end of a match.
class MatchResultTest : public MatchTest {
 protected:
  // Searches upwards from the target object to the controller that owns it. Every side except
  // Right gives the left basket, None included. This overload hides the inherited Basket that
  // takes two numbers, so tests of this class can't call that one unqualified.
  NetController* Basket(InPlayTeam side) const {
    const Ref<GameObject>& target = side == InPlayTeam::Right ? gc->rightNetTarget : gc->leftNetTarget;
    return target ? target->GetComponentInParent<NetController>() : nullptr;
  }
  PlayerMotor* UserPlayer() const { return MotorOf(gc->_playableTeamGoList); }
  PlayerMotor* OpponentPlayer() const { return MotorOf(gc->_opponentplayableTeamGoList); }
  // Takes the first player of the side, also when three play. An empty list or an empty reference
  // gives null. Look the motor up again after a new count-in, because the players are replaced
  // there.
  static PlayerMotor* MotorOf(const std::vector<Ref<GameObject>>& side) {
    return side.empty() || !side.front() ? nullptr : side.front()->GetComponentInChildren<PlayerMotor>();
  }
  // The count runs on from the last time `emitted` was cleared, so a test either clears it first
  // or expects a running sum.
  int Emitted(const char* effect) const { return gc->particleController->emittedCount(effect); }

  // A court with a fixed index of 2, which LeagueWin finds again in the reported winnings. Prize
  // and XP are left to the caller, so each expected amount can be traced to one argument.
  static std::shared_ptr<Level> Court(int prize, int xpWon, int xpLost) {
    auto court = std::make_shared<Level>();
    court->Id = 7;
    court->ShortCode = "TestCourt";
    court->Name = "Test Court";
    court->Index = 2;
    court->Prize = prize;
    court->XpMatchWon = xpWon;
    court->XpMatchLost = xpLost;
    return court;
  }
  static void PlayOn(const std::shared_ptr<Level>& court) {
    GameSettings::Current()->SetDataAsset(GameSettings::GameplayLevelKey, court);
  }
  // A match set up and counting in, on `court` (none when empty).
  void SetUpMatch(int gameType, const std::shared_ptr<Level>& court, int playersPerTeam = 1) {
    // The court has to be in the settings before the scene loads, so that it is there whenever the
    // match asks for it. With a null court the settings are left as they are.
    if (court) PlayOn(court);
    LoadMatch(gameType, [&](BaseGameSettings& r) { r.SetPlayersPerTeam(playersPerTeam); });
    // Stops at the count-in. Tests that need a running match call KickOff themselves; those that
    // merely record a result don't need it.
    ASSERT_TRUE(StepToState(GameState::WaitingToStart));
  }
  // Goes through the holder on each call. Don't keep the reference across Restart, which replaces
  // the holder and its profile.
  UserProfile& Profile() const { return *holder->ProfileData->userProfile; }

  // The process's state dropped, as at a restart; the next holder loads what the files hold.
  void Restart() {
    // Preferences are written out while the old state still exists, then the old runtime is
    // destroyed and the preferences are read back. The new runtime must exist before the holder
    // object is created in it, and the step lets the holder start up. After this, tests read
    // through `holder` and no longer use `gc` or the ball, which belong to the old runtime.
    Preferences::Save();
    runtime.reset();
    Preferences::Reload();
    runtime = std::make_unique<Runtime>();
    holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    Step();
  }
  // The name is appended as plain text, so it must begin with a slash. A file that can't be read
  // gives a marker text instead of failing here.
  std::string RawFile(const char* name) const {
    return AtomicFile::Read(dataDir.string() + name).value_or("<missing>");
  }
};

// ---- what a basket is worth ----

enum class Holder { Nobody, LeftSide, RightSide };

// One basket and what it must cause. For a free ball the zone of the side that gains the points
// decides: the left side scores in the right basket by `userZone`, the right side in the left
// basket by `aiZone`. With `userZone` Two and `aiZone` Three, a free ball in the left basket gives
// 0:3. A held ball is a dunk and worth 2 from either zone.
struct BasketCase {
  const char* name;
  InPlayTeam basket;
  PlayerZoneForPoints userZone, aiZone;
  Holder holder;
  bool counted;
  int left, right;
  const char* scoreEffect;  // the 2 or 3 point burst; nothing when refused
};
// Lets the test framework print a case by its name; without it a failure would show the struct as
// raw bytes.
void PrintTo(const BasketCase& c, std::ostream* os) { *os << c.name; }

class BasketWorth : public MatchResultTest, public ::testing::WithParamInterface<BasketCase> {};

// Sets zones and owner by hand, calls TryTeamScored once and compares all the traces of a basket:
// score, event, statistics, effects and the held clock.
TEST_P(BasketWorth, Table) {
  const BasketCase& c = GetParam();
  SetUpMatch(1, nullptr);
  KickOff();
  gc->userPlayerZone = c.userZone;
  gc->aiPlayerZone = c.aiZone;
  // An owner at the moment of scoring is what makes the basket a dunk. It is set after KickOff,
  // when the ball and both players of the current play exist.
  if (c.holder != Holder::Nobody) ball()->Owner = c.holder == Holder::LeftSide ? UserPlayer() : OpponentPlayer();
  ASSERT_TRUE(ball()->Owner || c.holder == Holder::Nobody);
  // Keeps the dunk flag of each event, so one comparison checks both how often Del_Score was
  // raised and with what value.
  std::vector<bool> scored;
  ScopedConnection listener = gc->Del_Score.Subscribe([&](bool dunk, int) { scored.push_back(dunk); });
  // No basket belongs to None, so those cases pass the right one as the net while the side
  // argument stays None. It is the side that decides the points, not the net.
  NetController* net = Basket(c.basket == InPlayTeam::None ? InPlayTeam::Right : c.basket);
  ASSERT_NE(net, nullptr);
  // Cleared last, so that effects from the kick-off can't be mistaken for those of the basket.
  gc->particleController->emitted.clear();

  EXPECT_EQ(gc->TryTeamScored(c.basket, net), c.counted);
  EXPECT_EQ(gc->leftTeamScore, c.left);
  EXPECT_EQ(gc->rightTeamScore, c.right);
  bool dunk = c.holder != Holder::Nobody;
  if (!c.counted) {
    EXPECT_TRUE(scored.empty());
    EXPECT_TRUE(gc->particleController->emitted.empty()) << "a refused basket has no effect at all";
    EXPECT_FALSE(gc->_pauseTimer);
    return;
  }
  EXPECT_EQ(scored, std::vector<bool>{dunk}) << "the ball raises Del_Score once";
  // The dunker hangs on the rim, and its dunk arm counts the dunk for its side.
  EXPECT_EQ(gc->leftTeamGameData.dunks, c.holder == Holder::LeftSide ? 1 : 0);
  // Statistics follow the dunker and not the points: the left side's dunk into a basket of no side
  // leaves the score at 0:0 but still counts as one dunk.
  EXPECT_EQ(gc->rightTeamGameData.dunks, c.holder == Holder::RightSide ? 1 : 0);
  EXPECT_EQ(gc->isItADunk, dunk);
  EXPECT_EQ(Emitted(c.scoreEffect), 5);
  EXPECT_EQ(Emitted("EmitDunkLightning"), 12);
  EXPECT_EQ(Emitted("EmitOnDunkSwirl"), dunk ? 8 : 0);
  EXPECT_EQ(Emitted("EmitOnThrowScore"), dunk ? 0 : 15);
  EXPECT_TRUE(gc->_pauseTimer) << "the clock is held after a basket";
  EXPECT_FALSE(gc->userPlayerCanThrow);
  // The next play isn't started by the basket itself; it waits in a scheduled call, which must be
  // pending here.
  EXPECT_TRUE(gc->IsInvoking("ResumeGame"));
}

using Z = PlayerZoneForPoints;
constexpr Z Three = Z::TriplePoinsArea, Two = Z::DoublePointsArea;
INSTANTIATE_TEST_SUITE_P(Cases, BasketWorth,
                         ::testing::Values(BasketCase{"FreeBallAfterAThrowFromThree", InPlayTeam::Right, Three, Two,
                                                      Holder::Nobody, true, 3, 0, "EmitDunkScore3"},
                                           BasketCase{"FreeBallAfterAThrowFromTwo", InPlayTeam::Right, Two, Three,
                                                      Holder::Nobody, true, 2, 0, "EmitDunkScore2"},
                                           BasketCase{"ADunkFromTheThreeZoneIsTwo", InPlayTeam::Right, Three, Three,
                                                      Holder::LeftSide, true, 2, 0, "EmitDunkScore2"},
                                           BasketCase{"AFreeBallInTheLeftBasketCountsForTheRight", InPlayTeam::Left,
                                                      Two, Three, Holder::Nobody, true, 0, 3, "EmitDunkScore3"},
                                           BasketCase{"TheRightSidesDunk", InPlayTeam::Left, Three, Three,
                                                      Holder::RightSide, true, 0, 2, "EmitDunkScore2"},
                                           BasketCase{"ARightDunkIntoItsOwnBasketIsRefused", InPlayTeam::Right, Three,
                                                      Three, Holder::RightSide, false, 0, 0, ""},
                                           BasketCase{"ALeftDunkIntoItsOwnBasketIsRefused", InPlayTeam::Left, Three,
                                                      Three, Holder::LeftSide, false, 0, 0, ""},
                                           BasketCase{"AFreeBallInABasketOfNoSideIsRefused", InPlayTeam::None, Three,
                                                      Three, Holder::Nobody, false, 0, 0, ""},
                                           BasketCase{"ADunkIntoABasketOfNoSideScoresNothingButShowsTwo",
                                                      InPlayTeam::None, Three, Three, Holder::LeftSide, true, 0, 0,
                                                      "EmitDunkScore2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- dunk streaks ----

TEST_F(MatchResultTest, DunkStreaksExplodeAtThreeAndFiveAndABasketOfTheOtherSideEndsThem) {
  // Calls the streak counter directly, so neither a running match nor real baskets are needed.
  // `emitted` isn't cleared in this test, so the expected numbers add up.
  SetUpMatch(1, nullptr);
  NetController* right = Basket(InPlayTeam::Right);
  NetController* left = Basket(InPlayTeam::Left);
  auto small = [&] { return Emitted("EmitOnDunkInARow3Explosion"); };
  auto big = [&] { return Emitted("EmitOnDunkInARow5Explosion"); };

  // Two dunks, then the other side's throw, then one dunk: without the reset this would be the
  // third in a row and would already show the small explosion.
  gc->DunkInARowUpdate(InPlayTeam::Right, true, right);
  gc->DunkInARowUpdate(InPlayTeam::Right, true, right);
  gc->DunkInARowUpdate(InPlayTeam::Left, false, left);  // the other side's throw ends the streak
  gc->DunkInARowUpdate(InPlayTeam::Right, true, right);
  EXPECT_EQ(small(), 0);
  // The streak stands at one here. The throw leaves it at one, and the next two dunks bring it to
  // three.
  gc->DunkInARowUpdate(InPlayTeam::Right, false, right);  // the same side's throw keeps it
  gc->DunkInARowUpdate(InPlayTeam::Right, true, right);
  gc->DunkInARowUpdate(InPlayTeam::Right, true, right);
  EXPECT_EQ(small(), 2500) << "the third dunk in a row";
  gc->DunkInARowUpdate(InPlayTeam::Right, true, right);
  EXPECT_EQ(small(), 2500) << "four shows nothing";
  EXPECT_EQ(big(), 0);
  gc->DunkInARowUpdate(InPlayTeam::Right, true, right);
  EXPECT_EQ(big(), 2500) << "the fifth";
  EXPECT_EQ(gc->aiDunksInARow, 0) << "both streaks start over";
  EXPECT_EQ(gc->userDunksInARow, 0);
  // The counters were reset by the fifth dunk, so the left basket needs a full three. Its burst
  // comes on top of the first: 2500 + 2500 = 5000.
  for (int k = 0; k < 3; ++k) gc->DunkInARowUpdate(InPlayTeam::Left, true, left);
  EXPECT_EQ(small(), 5000) << "the other side's streak";
  gc->ResetDunkInARowCounter(true);
  EXPECT_EQ(gc->userDunksInARow, 0);
}

// ---- the statistics each side records ----

TEST_F(MatchResultTest, DunksAreCountedByTheDunkArmForTheDunkersSide) {
  SetUpMatch(1, nullptr);
  KickOff();
  NetController* right = Basket(InPlayTeam::Right);
  NetController* left = Basket(InPlayTeam::Left);
  // Each attachment counts one dunk, and letting go takes none back. Two attachments by the user's
  // player and one by the opponent give 2 and 1, although no basket was scored.
  UserPlayer()->dunkArmController->attachArmToNet(right);
  UserPlayer()->dunkArmController->Detach();
  UserPlayer()->dunkArmController->attachArmToNet(right);
  OpponentPlayer()->dunkArmController->attachArmToNet(left);
  EXPECT_EQ(gc->leftTeamGameData.dunks, 2);
  EXPECT_EQ(gc->rightTeamGameData.dunks, 1);
}

// Follows one set of numbers through three places: the end panel's fields, the profile and the
// record of the series. The two sides get different values, so a swapped side would show.
TEST_F(MatchResultTest, EachSidesStatisticsReachTheEndPanelTheSeriesAndTheProfile) {
  // Prize and XP are zero because this test is about statistics alone.
  SetUpMatch(4, Court(0, 0, 0));
  for (bool leftSide : {true, false}) {
    int n = leftSide ? 1 : 2;  // the right side gets twice as many of each
    for (int k = 0; k < n; ++k) {
      // Shots are added twice per round and everything else once, so shots can't be confused with
      // another field: 2 against 1 on the left, 4 against 2 on the right.
      gc->AddDunk(leftSide);
      gc->AddShotTaken(leftSide);
      gc->AddShotTaken(leftSide);
      gc->AddBallSteal(leftSide);
      gc->AddRebound(leftSide);
      gc->AddPass(leftSide);
      gc->AddTotalPoints(leftSide);
    }
  }
  gc->leftTeamScore = 6;
  gc->rightTeamScore = 4;
  gc->StoreGameEndStatsTemp();
  MainUI& ui = *gc->mainUI;
  EXPECT_EQ(std::vector<int>({ui.lDunkCounter_TEMP, ui.lShotsCounter_TEMP, ui.lBallStealCounter_TEMP,
                              ui.lReboundCounter_TEMP, ui.lPassesCounter_TEMP}),
            std::vector<int>({1, 2, 1, 1, 1}));
  EXPECT_EQ(std::vector<int>({ui.rDunkCounter_TEMP, ui.rShotsCounter_TEMP, ui.rBallStealCounter_TEMP,
                              ui.rReboundCounter_TEMP, ui.rPassesCounter_TEMP}),
            std::vector<int>({2, 4, 2, 2, 2}));
  // Dunks, shots and the match format are in the profile before RecordProfileData has run. Steals
  // are checked after that call.
  EXPECT_EQ(Profile().currentDunks, 1) << "the profile counts the user's side only";
  EXPECT_EQ(Profile().totalDunks, 1);
  EXPECT_EQ(Profile().totalShotsTaken, 2);
  EXPECT_EQ(Profile().total1v1, 1);

  gc->RecordProfileData();
  ASSERT_NE(TournamentRound::Current(), nullptr) << "a tournament match makes its series carrier";
  ASSERT_EQ(TournamentRound::Current()->matches.size(), 1u);
  const TournamentMatchInfo& game = TournamentRound::Current()->matches.front();
  // The score was set directly to 6:4 and doesn't come from AddTotalPoints. The other five values
  // are the left side's counters in the order they are listed.
  EXPECT_EQ(std::vector<int>({game.userTeamScore, game.userDunks, game.userShotsTaken, game.userSteals,
                              game.userRebounds, game.userPasses}),
            std::vector<int>({6, 1, 2, 1, 1, 1}));
  EXPECT_EQ(std::vector<int>({game.opponentTeamScore, game.opponentDunks, game.opponentShotsTaken, game.opponentSteals,
                              game.opponentRebounds, game.opponentPasses}),
            std::vector<int>({4, 2, 4, 2, 2, 2}));
  EXPECT_EQ(Profile().totalSteals, 1);

  // The series screen's panel shows one game, the user's value first.
  GameObject* panel = GameObject::Create("GameStats");
  // The panel is given just the two texts that are read below. Each line is built as user's value,
  // label, opponent's value.
  auto* stats = panel->AddComponent<GameStats>();
  stats->scoreTMP = GameObject::Create("score", &panel->transform())->AddComponent<ui::Text>();
  stats->passesTMP = GameObject::Create("passes", &panel->transform())->AddComponent<ui::Text>();
  stats->SetGameStats(game);
  EXPECT_EQ(stats->scoreTMP->text(), "6 Score 4");
  EXPECT_EQ(stats->passesTMP->text(), "1 Passes 2");
  EXPECT_TRUE(stats->statsSet);
}

// A contact described by the tag of what was hit, the speed of the hit and whether the player has
// the ball.
struct HeadCase {
  const char* name;
  const char* tag;
  float speed;
  bool holdsBall;
  bool reported;
};
void PrintTo(const HeadCase& c, std::ostream* os) { *os << c.name; }
class HeadKnock : public MatchResultTest, public ::testing::WithParamInterface<HeadCase> {};

// Hands a contact built by hand to the collision callback, so the exact speed is known and no
// physics is involved. The velocity lies along y alone, so its length equals the speed of the
// case.
TEST_P(HeadKnock, TheBallHoldersKnocksDuringPlayReachTheMatch) {
  const HeadCase& c = GetParam();
  SetUpMatch(1, nullptr);
  KickOff();
  int knocks = 0;
  ScopedConnection listener = gc->Del_HeadCollision.Subscribe([&] { ++knocks; });
  PlayerMotor* user = UserPlayer();
  // Sets the flag without a real grab; the detection has to go by this flag.
  user->hasBall = c.holdsBall;
  auto* head = gc->_playableTeamGoList.front()->GetComponentInChildren<HeadCollisionDetection>(true);
  ASSERT_NE(head, nullptr);
  GameObject* other = GameObject::Create("Other");
  other->SetTag(c.tag);
  Collision2D contact;
  contact.gameObject = other;
  contact.relativeVelocity = {0, c.speed};
  head->OnCollisionEnter2D(contact);
  EXPECT_EQ(knocks, c.reported ? 1 : 0);
}

// Speeds 17 and 18 enclose the limit for the ground, while the ring is reported even at speed 1.
// Another head at 18 is not reported, so speed alone isn't enough.
INSTANTIATE_TEST_SUITE_P(Cases, HeadKnock,
                         ::testing::Values(HeadCase{"RingWithTheBall", "Net", 1, true, true},
                                           HeadCase{"RingWithoutTheBall", "Net", 1, false, false},
                                           HeadCase{"HardGroundWithTheBall", "Ground", 18, true, true},
                                           HeadCase{"SoftGroundWithTheBall", "Ground", 17, true, false},
                                           HeadCase{"AnotherHead", "Head", 18, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the result in the profile ----

struct WinCase {
  const char* name;
  int playersPerTeam;
  int prize;
  int coins;  // the prize plus the team-size bonus, halves to even
};
// Names the case in failure messages, as for the other tables.
void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }
class LeagueWin : public MatchResultTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(LeagueWin, PaysThePrizeWithTheTeamSizeBonusAndCountsTheFormat) {
  const WinCase& c = GetParam();
  SetUpMatch(1, Court(c.prize, 40, 10), c.playersPerTeam);
  // A user who has completed the new-user stage gets no starter pack for a win. The final test of
  // this file covers a new user, who does.
  Profile().userStage = static_cast<int>(NewUserStage::NewUserCompleted);
  // Packs index and prize into one number and adds up the reports: index 2 and prize 50 give 2050,
  // and a second report would make it 4100. The bonus isn't part of it, even though 58 coins are
  // paid in that case.
  int winnings = 0;
  ScopedConnection reported =
      DataManager::OnReportWinnings.Subscribe([&](int index, int prize) { winnings += index * 1000 + prize; });
  gc->leftTeamScore = 9;
  gc->rightTeamScore = 7;
  gc->StoreGameEndStatsTemp();
  gc->RecordProfileData();
  EXPECT_EQ(Profile().currentCoins, c.coins);
  EXPECT_EQ(Profile().totalCoins, c.coins);
  EXPECT_EQ(Profile().currentXP, 40);
  EXPECT_EQ(Profile().gamesWon, 1);
  EXPECT_EQ(Profile().gamesPlayed, 1);
  EXPECT_EQ(Profile().totalPoints, 9);
  EXPECT_EQ(winnings, 2000 + c.prize) << "the win is reported with the court's index and prize";
  // The comparisons turn into 0 or 1, so exactly one format counter must be 1.
  EXPECT_EQ(std::vector<int>({Profile().total1v1, Profile().total2v2, Profile().total3v3}),
            std::vector<int>({c.playersPerTeam == 1, c.playersPerTeam == 2, c.playersPerTeam == 3}));
  EXPECT_TRUE(holder->ProfileData->userChests.empty()) << "no starter pack once it was claimed";
}

// The bonus is a tenth of the prize for two a side and 15 percent for three. The bonus is rounded,
// not the sum: for 25 it is 2.5, which rounds to 2 and gives 27, whereas rounding 27.5 to even
// would give 28. Likewise 35 gives 3.5, then 4, and 39 in all.
INSTANTIATE_TEST_SUITE_P(Cases, LeagueWin,
                         ::testing::Values(WinCase{"OneAsideHasNoBonus", 1, 100, 100},
                                           WinCase{"ThreeAsideSevenAndAHalfRoundsToEight", 3, 50, 58},
                                           WinCase{"TwoAsideTwoAndAHalfRoundsToTwo", 2, 25, 27},
                                           WinCase{"TwoAsideThreeAndAHalfRoundsToFour", 2, 35, 39}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchResultTest, ALostMatchGivesTheLostXPNoCoinsAndADrawnPack) {
  SetUpMatch(1, Court(100, 40, 10));
  auto* info = GameObject::Create("MatchEndInfo")->AddComponent<MatchEndInfo>();
  // A value the match would not leave by itself, so that the -1 below proves the field was
  // written.
  info->packId = 5;
  gc->leftTeamScore = 2;
  gc->rightTeamScore = 4;
  gc->RecordProfileData();
  EXPECT_EQ(Profile().currentXP, 10);
  EXPECT_EQ(Profile().currentCoins, 0);
  EXPECT_EQ(Profile().gamesPlayed, 1);
  EXPECT_EQ(Profile().gamesWon, 0);
  EXPECT_EQ(info->packId, -1) << "the court's pack draw (none drawn yet)";
}

TEST_F(MatchResultTest, WithoutACourtOnlyTheStatisticsAreWritten) {
  SetUpMatch(1, nullptr);
  // With 5:0 the user's side is ahead, yet no win, XP or coins are recorded below: those depend on
  // a court. The match still counts as played.
  gc->leftTeamScore = 5;
  gc->AddBallSteal(true);
  gc->RecordProfileData();
  EXPECT_TRUE(gc->recordedProfileData);
  EXPECT_EQ(Profile().gamesPlayed, 1);
  EXPECT_EQ(Profile().totalSteals, 1);
  EXPECT_EQ(Profile().totalPoints, 5);
  EXPECT_EQ(Profile().gamesWon, 0);
  EXPECT_EQ(Profile().currentXP, 0);
  EXPECT_EQ(Profile().currentCoins, 0);
}

TEST_F(MatchResultTest, WithoutAGameDataHolderTheResultIsStillMarkedRecorded) {
  SetUpMatch(1, Court(100, 40, 10));
  // The holder is gone before anything is recorded, and the step lets the removal finish. From
  // here on Profile() must not be called, since it reads through the holder.
  Destroy(&holder->gameObject());
  Step();
  ASSERT_EQ(MainGameDataHolder::Current(), nullptr);
  gc->leftTeamScore = 3;
  gc->StoreGameEndStatsTemp();
  gc->RecordProfileData();
  // Both flags are set though there is nowhere to write, so the end of the match isn't held up
  // waiting for a profile. No profile file appears either.
  EXPECT_TRUE(gc->gameEndStasSaved);
  EXPECT_TRUE(gc->recordedProfileData);
  EXPECT_FALSE(std::filesystem::exists(dataDir / "UserProfile.json"));
}

TEST_F(MatchResultTest, ATournamentGameCountsInTheRunningRoundAndIsKept) {
  SetUpMatch(4, Court(100, 40, 10));
  auto tournament = std::make_shared<UserTournament>();
  tournament->tournamentId = 3;
  // Two rounds with `currentRound` at 1, which counts from zero: the 1:3 loss must go into the
  // second entry and leave the first untouched.
  tournament->roundResults = {std::make_shared<RoundResult>(), std::make_shared<RoundResult>()};
  tournament->currentRound = 1;
  holder->ProfileData->userTournament = tournament;
  gc->leftTeamScore = 1;
  gc->rightTeamScore = 3;
  gc->RecordProfileData();
  EXPECT_EQ(tournament->roundResults[1]->userLoses, 1);
  EXPECT_EQ(tournament->roundResults[1]->userWins, 0);
  EXPECT_EQ(tournament->roundResults[0]->userLoses, 0);
  EXPECT_EQ(Profile().currentXP, 10);

  // The local `tournament` still points to the old object, so the check afterwards goes through
  // the new holder to see what was really read from the files.
  Restart();
  ASSERT_NE(holder->ProfileData->userTournament, nullptr) << "the round's count survives a restart";
  EXPECT_EQ(holder->ProfileData->userTournament->roundResults.at(1)->userLoses, 1);
}

TEST_F(MatchResultTest, AChampionshipWinPaysTwiceTheStagesFeeIntoCoinsAndWinnings) {
  auto stage = std::make_shared<ChampionshipMode::Stage>();
  stage->StageType = ChampionshipMode::Stage::CupStage;
  stage->EntryFee = 40;
  // The stage is set before the match loads, like the court. Its fee decides the payment.
  GameSettings::Current()->SetDataAsset(GameSettings::ChampionshipStageKey, stage);
  SetUpMatch(5, Court(100, 40, 10));
  holder->ProfileData->userChampionship = std::make_unique<UserChampionship>();
  // The run is added by hand after loading and must be active before the result is recorded.
  holder->ProfileData->userChampionship->Active = true;
  gc->AddDunk(true);
  gc->AddPass(true);
  gc->AddPass(false);
  gc->leftTeamScore = 8;
  gc->rightTeamScore = 6;
  gc->StoreGameEndStatsTemp();
  gc->RecordProfileData();
  const UserChampionship& run = *holder->ProfileData->userChampionship;
  EXPECT_EQ(run.Wins, 1);
  EXPECT_EQ(run.Losses, 0);
  // Twice the fee of 40. The same 80 goes into the coins, and the court's prize of 100 is not paid
  // on top.
  EXPECT_EQ(run.Winnings, 80);
  EXPECT_EQ(run.Dunks, 1);
  EXPECT_EQ(run.Passes, 1) << "the user's side only";
  EXPECT_EQ(Profile().currentCoins, 80);
  EXPECT_EQ(Profile().currentXP, 40);
}

// The whole road: baskets scored, the clock run out, the banner, the end panel, the result in
// the encrypted files once, and a restart that starts from them.
TEST_F(MatchResultTest, AFinishedMatchIsWrittenOnceIntoTheEncryptedFilesAndReadBackAfterARestart) {
  // A court from the item collection instead of a made-up one, so its prize and XP are read from
  // it below and not written as fixed numbers.
  std::shared_ptr<Level> court = ItemCollection::Current()->GetLevelByShortCode("Harbourside");
  ASSERT_NE(court, nullptr);
  SetUpMatch(1, court);
  // Created before play so that the match can fill it in; its score is checked as soon as the
  // match has ended.
  auto* info = GameObject::Create("MatchEndInfo")->AddComponent<MatchEndInfo>();
  KickOff();
  // A dunk: 2 points, and the dunker's arm on the rim counts it.
  ball()->Owner = UserPlayer();
  ASSERT_TRUE(gc->TryTeamScored(InPlayTeam::Right, Basket(InPlayTeam::Right)));
  // Waits out the pause after the basket until the next count-in, which brings fresh players.
  // KickOff is needed again for each play.
  ASSERT_TRUE(StepToState(GameState::WaitingToStart, 3.5f));
  KickOff();
  // A throw from beyond the line drops in free: 3.
  gc->AddShotTaken(true);
  // No throw is really played, so the shot and the steal are entered by hand. The ball is left
  // without an owner, which makes the basket a throw worth 3 from this zone and the total 2 + 3 =
  // 5.
  gc->AddBallSteal(true);
  gc->userPlayerZone = PlayerZoneForPoints::TriplePoinsArea;
  ASSERT_TRUE(gc->TryTeamScored(InPlayTeam::Right, Basket(InPlayTeam::Right)));
  ASSERT_TRUE(StepToState(GameState::WaitingToStart, 3.5f));
  KickOff();
  BallLands();
  RunClockOut();
  ASSERT_EQ(gc->gameState, GameState::Ended);
  EXPECT_EQ(info->team1Score, 5);
  // The listener can still be added after the match has reached Ended, because the end panel opens
  // later, within the 3.1 seconds stepped next.
  int ends = 0;
  ScopedConnection ended = gc->Del_GameEnds.Subscribe([&] { ++ends; });
  StepSeconds(3.1f, Frame);
  ASSERT_EQ(ends, 1) << "the end panel opened";
  ASSERT_TRUE(gc->recordedProfileData);

  // One a side has no bonus, so the coins are exactly the prize.
  const int xpWon = court->XpMatchWon, prize = court->Prize;
  EXPECT_EQ(Profile().gamesPlayed, 1);
  EXPECT_EQ(Profile().gamesWon, 1);
  EXPECT_EQ(Profile().currentXP, xpWon);
  EXPECT_EQ(Profile().currentCoins, prize);
  EXPECT_EQ(info->packId, 1) << "a new user's first win brings the starter pack";

  // A second call writes nothing: not the record, not an event.
  std::string written = RawFile("/UserProfile.json");
  // One counter for both events, since neither may be raised by the repeated calls.
  int changes = 0;
  ScopedConnection stats = MainGameDataHolder::OnStatsChanged.Subscribe([&] { ++changes; });
  ScopedConnection coins = MainGameDataHolder::OnCurrencyChanged.Subscribe([&] { ++changes; });
  gc->StoreGameEndStatsTemp();
  gc->RecordProfileData();
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(RawFile("/UserProfile.json"), written);
  EXPECT_EQ(written.find("currentCoins"), std::string::npos) << "the record is stored encrypted";
  EXPECT_EQ(Profile().gamesPlayed, 1);

  // Everything below comes from the files. The five points are 2 + 3, and the single shot is the
  // one entered for the throw, as the dunk adds none.
  Restart();
  const UserProfile& p = Profile();
  EXPECT_EQ(p.gamesPlayed, 1);
  EXPECT_EQ(p.gamesWon, 1);
  EXPECT_EQ(p.totalPoints, 5);
  EXPECT_EQ(p.totalDunks, 1);
  EXPECT_EQ(p.currentDunks, 1);
  EXPECT_EQ(p.totalShotsTaken, 1);
  EXPECT_EQ(p.totalSteals, 1);
  EXPECT_EQ(p.total1v1, 1);
  EXPECT_EQ(p.currentXP, xpWon);
  EXPECT_EQ(p.currentCoins, prize);
  EXPECT_EQ(p.totalCoins, prize);
  EXPECT_EQ(p.userLevel, 1);
  ASSERT_EQ(holder->ProfileData->userChests.size(), 1u);
  EXPECT_EQ(holder->ProfileData->userChests[0]->PackId, 1);
  EXPECT_TRUE(holder->ProfileData->userChests[0]->StarterPack);
}

}  // namespace
}  // namespace slamvik::testing
