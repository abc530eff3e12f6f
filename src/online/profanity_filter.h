#pragma once
// Masks offensive words in a name the user types. The list's lines are case-insensitive
// patterns; the typed text is only ever matched against them, never made part of one.

#include <string>
#include <string_view>
#include <vector>

#include "engine/culture/regex.h"
#include "src/shell/single_instance.h"

namespace slamvik {

class ProfanityFilter final : public SingleInstance<ProfanityFilter, InstanceKind::Service> {
 public:
  static constexpr const char* DefaultProfanityFile = "Data/Words/Profanity";

  // Reads and compiles the list; a line that does not compile or matches the empty text is
  // logged with its line and left out (it would mask nothing, or stars between every letter).
  void Awake() override;
  // Compiles the given lines in place of the list (also what Awake uses).
  bool Load(const std::vector<std::string>& lines, std::string_view source);

  // Every match of every line, in list order, becomes as many "*" as the line has
  // characters; each line works on the previous one's result. When a match fails (a match
  // limit, text that is not UTF-8) the whole input is masked, so nothing unchecked passes.
  std::string ProfanityChecker(std::string_view input) const;

  std::string profanityFile = DefaultProfanityFile;
  std::vector<std::string> profanity;  // the lines kept, as authored
  bool listClean = false;              // every line of the file loaded

 private:
  struct Pattern {
    engine::Regex regex;
    std::string mask;
  };
  std::vector<Pattern> patterns_;
};

}  // namespace slamvik
