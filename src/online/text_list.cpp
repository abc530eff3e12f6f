/*
 * Reads a whole text resource and cuts it into entries line by line. Faults do not stop the
 * reading: each is logged through ReportListProblem and clears `clean`, while usable lines are
 * still kept.
 */
#include "src/online/text_list.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "src/slamvik.h"

namespace slamvik {

void ReportListProblem(std::string_view path, size_t line, std::string_view problem) {
  if (line == 0)
    Log::Error(Log::Text(path, ": ", problem));
  else
    Log::Error(Log::Text(path, " line ", line, ": ", problem));
}

TextList LoadTextList(std::string_view path) {
  TextList list;
  std::optional<std::string> text = Resources::LoadText(path);
  if (!text) {
    ReportListProblem(path, 0, "missing");
    list.clean = false;
    return list;
  }
  std::string_view rest = *text;
  size_t lineNumber = 0;
  while (!rest.empty()) {
    ++lineNumber;
    // For the last line without "\n" the search gives npos, and substr then takes all that is
    // left. A final "\n" leaves `rest` empty, so "a\n" is one line and not a blank second one.
    const size_t end = rest.find('\n');
    std::string line(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line.find('\r') != std::string::npos) {
      ReportListProblem(path, lineNumber, "holds a \"\\r\" (lines end in LF only)");
      list.clean = false;
      std::erase(line, '\r');
    }
    // Tested after the "\r" is removed, so a line of only "\r" is reported twice and left out.
    if (line.empty()) {
      ReportListProblem(path, lineNumber, "blank line");
      list.clean = false;
      continue;
    }
    list.entries.push_back(std::move(line));
  }
  if (list.entries.empty()) {
    ReportListProblem(path, 0, "holds no entry");
    list.clean = false;
  }
  return list;
}

}  // namespace slamvik
