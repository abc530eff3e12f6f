/*
 * Cuts the ratings text into lines and comma-separated cells, turning each whole number after the
 * id into an entry and reporting the others by line and column.
 */
#include "src/profile/player_ratings_table.h"

#include "engine/culture/number_format.h"

namespace slamvik::PlayerRatingsTable {

namespace {
// "\r" counts as blank, so an empty line with a Windows line end is skipped too.
bool Blank(std::string_view s) { return s.find_first_not_of(" \t\r\v\f") == std::string_view::npos; }

std::vector<std::string_view> Cells(std::string_view line) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  while (true) {
    size_t comma = line.find(',', start);
    cells.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return cells;
    start = comma + 1;
  }
}
}  // namespace

std::vector<Entry> Parse(std::string_view text, std::vector<BadCell>& bad) {
  std::vector<Entry> entries;
  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Counted before the blank check, so reported numbers match the lines of the file.
    ++lineNumber;
    start = end == std::string_view::npos ? text.size() : end + 1;
    if (Blank(line)) continue;
    auto cells = Cells(line);
    auto id = engine::Culture::ParseInt(cells[0]);
    if (!id) {
      bad.push_back({lineNumber, 1, std::string(cells[0])});
      continue;
    }
    // The cell index is the training level: "7,60,65" gives player 7 rating 60 at level 1 and 65
    // at level 2. Columns count from 1, hence k + 1 for a bad cell.
    for (size_t k = 1; k < cells.size(); ++k) {
      if (auto rating = engine::Culture::ParseInt(cells[k]))
        entries.push_back({*id, *rating, static_cast<int>(k)});
      else
        bad.push_back({lineNumber, static_cast<int>(k) + 1, std::string(cells[k])});
    }
  }
  return entries;
}

std::string Describe(const BadCell& cell) {
  return "line " + std::to_string(cell.line) + ", column " + std::to_string(cell.column) + ": \"" + cell.text +
         "\" is not a whole number";
}

}  // namespace slamvik::PlayerRatingsTable
