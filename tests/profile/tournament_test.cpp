// The catalogue's tournaments: their round names and final round, the court a game is played
// on, a new running tournament, the shipped three and the checks every record passes at load.

#include "src/profile/tournament.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "src/profile/user_tournament.h"
#include "tests/profile/catalogue_fixture.h"

namespace slamvik::testing {
namespace {

class TournamentTest : public CatalogueTest {
 protected:
  static Tournament WithRounds(int rounds) {
    Tournament t;
    t.Rounds = rounds;
    return t;
  }
};

// The name depends on how many rounds are left, Rounds - 1 - round: 0 gives the finals, 1 the
// semis, 2 the quarters. Round 1 of 4 leaves 2, so it is the Quarter Finals. A round past the end,
// such as 4 of 4, falls back to First Round.
TEST_F(TournamentTest, RoundsAreNamedBackFromTheFinals) {
  struct Case {
    int rounds, round;
    const char* name;
  };
  for (const Case& c :
       {Case{4, 0, "First Round"}, Case{4, 1, "Quarter Finals"}, Case{4, 2, "Semi Finals"}, Case{4, 3, "Finals"},
        Case{1, 0, "Finals"}, Case{4, 4, "First Round"}, Case{3, 3, "First Round"}, Case{2, 0, "Semi Finals"}})
    EXPECT_EQ(WithRounds(c.rounds).GetRoundName(c.round), c.name) << c.rounds << " rounds, round " << c.round;
}

// Rounds count from 0, so the final one is Rounds - 1: round 3 of 4, or round 0 of a single round.
// Round 4 of 4 is past the end and must not count as final.
TEST_F(TournamentTest, OnlyTheLastRoundIsTheFinalRound) {
  Tournament t = WithRounds(4);
  EXPECT_TRUE(t.FinalRound(3));
  EXPECT_FALSE(t.FinalRound(4));
  EXPECT_FALSE(t.FinalRound(2));
  EXPECT_TRUE(WithRounds(1).FinalRound(0));
}

TEST_F(TournamentTest, AGameIsPlayedOnOneOfItsCourtsAndNoneWithoutCourts) {
  Tournament t;
  EXPECT_EQ(t.GetRandomLevelId(), -1);
  t.LevelIds = {5, 6};
  // A fixed seed makes the 40 draws repeatable. Comparing the whole set shows that both courts
  // come up and that nothing outside LevelIds does.
  Random::InitState(3);
  std::set<int> drawn;
  for (int k = 0; k < 40; ++k) drawn.insert(t.GetRandomLevelId());
  EXPECT_EQ(drawn, (std::set<int>{5, 6}));
}

TEST_F(TournamentTest, ANewRunningTournamentNamesItsTournamentAndExpiry) {
  Tournament t = WithRounds(3);
  t.Id = 2;
  // Day 30 and hour 18 pin the expiry format: month before day, on a 24-hour clock.
  auto running = UserTournament::CreateUserTournament(DateTime(2026, 12, 30, 18, 5, 0), t);
  EXPECT_EQ(running->tournamentId, 2);
  EXPECT_EQ(running->expiresAt, "12/30/2026 18:05:00");
  EXPECT_EQ(running->currentRound, 0);
  EXPECT_TRUE(running->roundResults.empty());
  EXPECT_EQ(running->NumMatches, 7);
  EXPECT_EQ(running->WinsNeeded, 4);
}

TEST_F(TournamentTest, TheShippedTournamentsAreTheThreeTiers) {
  ASSERT_TRUE(catalogue->LoadCatalogue(ItemCollection::DefaultFolder));
  ASSERT_EQ(catalogue->Tournaments.size(), 3u);
  struct Tier {
    const char* name;
    int players, rounds, fee, cash, level, seconds;
    std::vector<int> courts;
  };
  const std::vector<Tier> tiers = {{"Harbour Cup", 1, 3, 300, 5, 3, 90, {1, 2}},
                                   {"Canyon Classic", 2, 4, 1200, 10, 6, 120, {3, 4}},
                                   {"Palisade Invitational", 3, 4, 4000, 20, 12, 150, {5, 6}}};
  for (size_t k = 0; k < tiers.size(); ++k) {
    const Tournament& t = *catalogue->Tournaments[k];
    const Tier& tier = tiers[k];
    EXPECT_EQ(t.Name, tier.name);
    // Index must equal the position in the loaded list, so the order of the tiers above matters.
    EXPECT_EQ(t.Index, static_cast<int>(k));
    EXPECT_EQ(t.PlayersPerTeam, tier.players) << tier.name;
    EXPECT_EQ(t.Rounds, tier.rounds) << tier.name;
    EXPECT_EQ(t.EntryFee, tier.fee) << tier.name;
    EXPECT_EQ(t.ContinueCost, tier.cash) << tier.name;
    EXPECT_EQ(t.UnlockLevel, tier.level) << tier.name;
    EXPECT_EQ(t.GameTime, tier.seconds) << tier.name;
    EXPECT_EQ(t.LevelIds, tier.courts) << tier.name;
    // Stops on a missing bundle, because the next check reads through the pointer. A bundle holds
    // one entry more than there are rounds: 4 for the Harbour Cup's 3.
    ASSERT_NE(t.rewardBundle, nullptr) << tier.name;
    EXPECT_EQ(t.rewardBundle->Items.size(), static_cast<size_t>(t.Rounds + 1)) << tier.name;
  }
}

// One record per rule, each wrong in one way only (tests/profile/fixtures/BrokenTournaments).
TEST_F(TournamentTest, ABadTournamentRecordIsReportedByRule) {
  Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);  // the emblem sheet
  Log::SetEchoToStderr(false);
  // The load fails but goes on collecting errors, so one run can check the whole list below.
  EXPECT_FALSE(catalogue->LoadCatalogue("BrokenTournaments"));
  const auto& errors = catalogue->catalogueErrors();
  // Both parts must appear in the same error, or a message about another record could satisfy the
  // check. The colon after the number keeps "tournament 1:" from matching tournament 10 or 12.
  auto reported = [&](const std::string& where, const std::string& what) {
    return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
      return e.find(where) != std::string::npos && e.find(what) != std::string::npos;
    });
  };
  // The range cases sit one past their upper limits: 4 for 1..3, 5 for 1..4 and 601 for 0..600.
  // Tournament 7 has 3 rounds, hence the 4 entries it needs.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"tournament 1:", "PlayersPerTeam 4 is outside 1..3"},
      {"tournament 2:", "Rounds 5 is outside 1..4"},
      {"tournament 3:", "GameTime 601 is outside 0..600"},
      {"tournament 4:", "names court 9, which does not exist"},
      {"tournament 5:", "has no EmblemShortCode"},
      {"tournament 6:", "names emblem \"Nowhere\", which the tournament emblem sheet does not hold"},
      {"tournament 7:", "its reward bundle has 2 entries; it needs Rounds + 1 (4)"},
      {"tournament 8:", "names bundle 42, which does not exist"},
      {"tournament 9:", "has no courts (LevelIds)"},
      {"tournament 12:", "repeats the Index 11"},
      {"Tournaments.json:", "must run from 0 without a gap; 10 is missing"},
  };
  for (const auto& [where, what] : expected) EXPECT_TRUE(reported(where, what)) << where << " " << what;
  EXPECT_FALSE(reported("tournament 10:", "")) << "a sound record";
  EXPECT_FALSE(reported("tournament 1:", "emblem")) << "a known emblem";
}

}  // namespace
}  // namespace slamvik::testing
