#pragma once
// The authored lists behind opponent names: UTF-8 text resources, one entry a line, LF. Each
// is checked as it loads, and every fault is logged with the file and line, so a bad list
// shows at once (the content test fails on one) instead of as a draw that never ends.

#include <string>
#include <string_view>
#include <vector>

namespace slamvik {

struct TextList {
  std::vector<std::string> entries;  // the good lines, in order
  bool clean = true;                 // false when the file is missing or a line was faulty
};

// A line holding a "\r" is kept without it; a blank line is left out. The last line may end
// in "\n". A missing or empty file gives no entries.
TextList LoadTextList(std::string_view path);

// Logs "<path> line <n>: <problem>" as an error (line 0: the file as a whole).
void ReportListProblem(std::string_view path, size_t line, std::string_view problem);

}  // namespace slamvik
