// The player-ratings table: a line per player, its id and then its rating at each training
// level; a cell that is not a whole number is named by line and column and left out.

#include "src/profile/player_ratings_table.h"

#include <gtest/gtest.h>

namespace slamvik::testing {
namespace {

using PlayerRatingsTable::BadCell;
using PlayerRatingsTable::Entry;

TEST(PlayerRatingsTable, EveryCellAfterTheIdIsTheRatingAtItsLevel) {
  std::vector<BadCell> bad;
  auto entries = PlayerRatingsTable::Parse(" 7, 40 ,42,44\r\n\n12,50\n", bad);
  ASSERT_EQ(entries.size(), 4u);
  const int expected[4][3] = {{7, 40, 1}, {7, 42, 2}, {7, 44, 3}, {12, 50, 1}};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(entries[k].PlayerId, expected[k][0]) << k;
    EXPECT_EQ(entries[k].Rating, expected[k][1]) << k;
    EXPECT_EQ(entries[k].TrainingLevel, expected[k][2]) << k;
  }
  EXPECT_TRUE(bad.empty());
}

TEST(PlayerRatingsTable, ABadCellIsNamedByLineAndColumnAndLeftOut) {
  std::vector<BadCell> bad;
  auto entries = PlayerRatingsTable::Parse("1,40,4x,44\nx,50\n3,,52\n", bad);
  ASSERT_EQ(bad.size(), 3u);
  EXPECT_EQ(PlayerRatingsTable::Describe(bad[0]), "line 1, column 3: \"4x\" is not a whole number");
  EXPECT_EQ(bad[1].line, 2);
  EXPECT_EQ(bad[1].column, 1) << "a bad id leaves out its line";
  EXPECT_EQ(bad[2].line, 3);
  EXPECT_EQ(bad[2].column, 2);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].TrainingLevel, 3) << "the cells after a bad one keep their levels";
  EXPECT_EQ(entries[2].PlayerId, 3);
  EXPECT_EQ(entries[2].TrainingLevel, 2);
}

}  // namespace
}  // namespace slamvik::testing
