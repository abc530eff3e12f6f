/*
 * Checks the text comparison as a sign in both directions, then as the ordering passed to a
 * standard sort.
 */
#include "engine/culture/text_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace slamvik {
namespace {

using namespace engine;

TEST(TextOrder, LettersWithoutCaseFirstThenLowerCaseBeforeCapitals) {
  struct Case {
    const char* a;
    const char* b;
    int order;  // sign of CompareText(a, b)
  };
  // Case decides only between texts whose letters are otherwise equal: "Ab" precedes "aC" because
  // b comes before c. In "Player 2" against "player 10", the 2 is greater than the 1, so the first
  // sorts later.
  const Case cases[] = {
      {"apple", "Banana", -1}, {"Banana", "cherry", -1},
      {"ZED", "alpha", 1},     {"ann", "Ann", -1},
      {"Ann", "ANN", -1},      {"Ann", "ann", 1},
      {"same", "same", 0},     {"", "a", -1},
      {"Ab", "aC", -1},        {"zoe", "Zoë", -1},
      {"Élan", "élan", 1},     {"Player 2", "player 10", 1},  // digits compare as characters, not as numbers
  };
  for (const Case& c : cases) {
    int got = Culture::CompareText(c.a, c.b);
    // Reduces the result to -1, 0 or 1, since only its sign matters. The swapped call must give
    // the opposite sign, as a sort needs.
    EXPECT_EQ((got > 0) - (got < 0), c.order) << c.a << " vs " << c.b;
    int back = Culture::CompareText(c.b, c.a);
    EXPECT_EQ((back > 0) - (back < 0), -c.order) << c.b << " vs " << c.a;
  }
}

TEST(TextOrder, SortsANameListAsTheCultureShowsIt) {
  std::vector<std::string> names = {"bram", "Zara", "ALI", "ali", "Bram", "Ali", "chen"};
  std::stable_sort(names.begin(), names.end(), Culture::TextLess{});
  EXPECT_EQ(names, (std::vector<std::string>{"ali", "Ali", "ALI", "bram", "Bram", "chen", "Zara"}));
}

}  // namespace
}  // namespace slamvik
