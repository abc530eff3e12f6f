/*
 * Parses comma-separated text into rows of integers. ParseRows cuts the text at line feeds, drops
 * the first line and passes each later one, trimmed, to ParseRow, which answers with the numbers
 * or with nothing. A failed row is left out without a report, so an index in the result need not
 * match a line number in the text.
 */
#include "src/shell/csv_int_table.h"

#include <optional>

#include "engine/culture/number_format.h"

namespace slamvik::CsvIntTable {

namespace {
std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<std::vector<int>> ParseRow(std::string_view line, size_t columns) {
  std::vector<int> row;
  size_t start = 0;
  while (true) {
    size_t comma = line.find(',', start);
    std::string_view cell =
        line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    auto value = engine::Culture::ParseInt(cell);
    if (!value) return std::nullopt;
    row.push_back(*value);
    // Leaves at the first surplus field, so a long bad line is not parsed to its end.
    if (row.size() > columns) return std::nullopt;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (row.size() != columns) return std::nullopt;
  return row;
}
}  // namespace

std::vector<std::vector<int>> ParseRows(std::string_view text, size_t columns) {
  std::vector<std::vector<int>> rows;
  bool header = true;
  size_t start = 0;
  // After a final line feed start equals the size, where substr still gives a valid, empty view.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (header) {
      header = false;
    } else if (auto row = ParseRow(Trim(line), columns)) {
      rows.push_back(std::move(*row));
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return rows;
}

}  // namespace slamvik::CsvIntTable
