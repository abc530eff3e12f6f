/*
 * Checks the tracker that keeps the latest match results, from the holder that owns it down to the
 * encrypted file rewritten after a match. Tests take the tracker from a started holder, so a file
 * put in place first is what it loads. FreshRuntime plays a restart: the next holder has only the
 * saved files to read.
 */
#include "src/profile/game_result_tracker.h"

#include <gtest/gtest.h>

#include "tests/profile/profile_fixture.h"

namespace slamvik::testing {
namespace {

using Result = GameResultTracker::GameResult;

class GameResultTrackerTest : public ProfileTest {
 protected:
  GameResultTracker* Tracker() { return StartedHolder()->gameResultTracker.get(); }
};

TEST_F(GameResultTrackerTest, TheHolderKeepsOneTrackerOnItsOwnObject) {
  MainGameDataHolder* holder = StartedHolder();
  ASSERT_NE(holder->gameResultTracker.get(), nullptr);
  EXPECT_EQ(&holder->gameResultTracker->gameObject(), &holder->gameObject());
  EXPECT_EQ(holder->gameResultTracker->filePath, PathOf("/GameResults.csv"));
  NewHolder();  // the menu scene met again: that holder removes itself and brings no tracker
  Step();
  EXPECT_EQ(FindObjectsOfType<GameResultTracker>().size(), 1u);
}

TEST_F(GameResultTrackerTest, TheLastTenMatchesAreWrittenOldestFirstAndSurviveARestart) {
  GameResultTracker* tracker = Tracker();
  EXPECT_TRUE(tracker->gameResults.empty());
  tracker->OnGameEnd(3, 1, 21, 15);
  EXPECT_EQ(ReadBack("/GameResults.csv"), "3,1,21,15") << "one match, no \":\"";
  EXPECT_EQ(RawText("/GameResults.csv").find(","), std::string::npos) << "stored encrypted";
  tracker->OnGameEnd(2, 1, 11, 13);
  EXPECT_EQ(ReadBack("/GameResults.csv"), "3,1,21,15:2,1,11,13");

  // Nine more matches on top of the two above make eleven, so exactly one falls off the front:
  // 3,1,21,15.
  for (int match = 3; match <= 11; ++match) tracker->OnGameEnd(match, 0, match, 0);
  ASSERT_EQ(tracker->gameResults.size(), 10u);
  EXPECT_EQ(tracker->gameResults.front(), (Result{2, 1, 11, 13})) << "the eleventh match leaves matches 2 to 11";
  EXPECT_EQ(tracker->gameResults.back(), (Result{11, 0, 11, 0}));

  std::vector<Result> before = tracker->gameResults;
  FreshRuntime();
  EXPECT_EQ(Tracker()->gameResults, before);
}

TEST_F(GameResultTrackerTest, PartsWithoutFourNumbersAreSkipped) {
  Log::SetEchoToStderr(false);
  // x,1,2,3 holds a non-number, 4,5 is short and the double colon leaves an empty part. 7,7,7,7,7
  // is kept by its first four numbers: surplus ones are dropped without refusing the part.
  WritePlain("/GameResults.csv", "3,1,21,15:x,1,2,3:4,5:2,1,11,13::7,7,7,7,7");
  EXPECT_EQ(Tracker()->gameResults, (std::vector<Result>{{3, 1, 21, 15}, {2, 1, 11, 13}, {7, 7, 7, 7}}))
      << "a plain file of an older version reads too";
  WriteEncrypted("/GameResults.csv", "");
  FreshRuntime();
  EXPECT_TRUE(Tracker()->gameResults.empty());
}

TEST_F(GameResultTrackerTest, AFileWithMoreThanTenLeavesTenAfterTheNextMatch) {
  std::vector<Result> many(14, Result{1, 0, 5, 3});
  WriteEncrypted("/GameResults.csv", GameResultTracker::ResultsToText(many));
  GameResultTracker* tracker = Tracker();
  // Loading does not trim. The limit is applied when a match is added: 14 and 1 make 15, so five
  // must go at once, not one.
  EXPECT_EQ(tracker->gameResults.size(), 14u);
  tracker->OnGameEnd(2, 0, 0, 9);
  EXPECT_EQ(tracker->gameResults.size(), 10u);
  EXPECT_EQ(tracker->gameResults.back(), (Result{2, 0, 0, 9}));
}

}  // namespace
}  // namespace slamvik::testing
