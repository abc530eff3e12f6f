/*
 * Compiles a word list into patterns and runs a text through them one after another, replacing
 * matches with stars. Load fills the patterns; ProfanityChecker only reads them.
 */
#include "src/online/profanity_filter.h"

#include "engine/culture/code_points.h"
#include "src/online/text_list.h"

namespace slamvik {

void ProfanityFilter::Awake() {
  if (!ClaimInstance()) return;  // a later copy, removing itself
  TextList list = LoadTextList(profanityFile);
  // Load comes first in the condition, so the usable lines are compiled even when the list itself
  // was not clean.
  listClean = Load(list.entries, profanityFile) && list.clean;
}

bool ProfanityFilter::Load(const std::vector<std::string>& lines, std::string_view source) {
  profanity.clear();
  patterns_.clear();
  bool clean = true;
  for (size_t k = 0; k < lines.size(); ++k) {
    std::string error;
    std::optional<engine::Regex> regex = engine::Regex::Compile(lines[k], engine::RegexOptions::IgnoreCase, &error);
    if (!regex) {
      ReportListProblem(source, k + 1, "the pattern does not compile: " + error);
      clean = false;
      continue;
    }
    if (regex->IsMatch("")) {
      ReportListProblem(source, k + 1, "the pattern matches the empty text");
      clean = false;
      continue;
    }
    profanity.push_back(lines[k]);
    // The mask's length comes from the pattern, not from the match: "ab+c" has four characters, so
    // "abbbbc" becomes "****".
    patterns_.push_back({std::move(*regex), std::string(engine::Culture::CodePointCount(lines[k]), '*')});
  }
  return clean;
}

std::string ProfanityFilter::ProfanityChecker(std::string_view input) const {
  std::string text(input);
  for (const Pattern& p : patterns_) {
    bool failed = false;
    text = p.regex.Replace(text, p.mask, &failed);
    if (failed) return std::string(engine::Culture::CodePointCount(input), '*');
  }
  return text;
}

}  // namespace slamvik
