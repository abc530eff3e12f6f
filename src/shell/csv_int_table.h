#pragma once
// Authored comma-separated tables of whole numbers (the XP levels, the player upgrades, the
// player ratings): a header line, then one row per line. Lines are trimmed, so a carriage
// return before the line feed is dropped. A row with another number of fields than the table
// has columns, or with a field that is not a decimal integer, is skipped.

#include <cstddef>
#include <string_view>
#include <vector>

namespace slamvik::CsvIntTable {

// The rows after the header, in text order, each with exactly `columns` numbers.
std::vector<std::vector<int>> ParseRows(std::string_view text, size_t columns);

}  // namespace slamvik::CsvIntTable
