#pragma once
// The player-ratings table of the opponent search: one line per player, its catalogue id and
// then its rating at training level 1, 2, ... (comma-separated whole numbers, blanks around
// them allowed). Both the search and the catalogue check read it through here.

#include <string>
#include <string_view>
#include <vector>

namespace slamvik::PlayerRatingsTable {

struct Entry {
  int PlayerId = 0;
  int Rating = 0;
  int TrainingLevel = 1;
};

// A cell that is not a whole number; line and column count from 1 (column 1 is the id).
struct BadCell {
  int line = 0;
  int column = 0;
  std::string text;
};

// Every rating cell as an entry, line by line, in file order. Blank lines are skipped; a bad
// rating cell is left out, a bad id cell leaves out its whole line; each goes to `bad`.
std::vector<Entry> Parse(std::string_view text, std::vector<BadCell>& bad);

// "line 3, column 2: \"4x\" is not a whole number".
std::string Describe(const BadCell& cell);

}  // namespace slamvik::PlayerRatingsTable
