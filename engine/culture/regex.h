#pragma once
// Regular expressions over UTF-8 text (PCRE2, compiled to machine code where the JIT is
// available). The syntax is Perl's, which the game's patterns are written in; \w, \d, \s and
// case-insensitive matching follow Unicode. Chosen over std::regex by the measurement in
// bench/engine/regex_bench.cpp. Use a pattern on one thread at a time.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class RegexOptions { None = 0, IgnoreCase = 1 };

class Regex final {
 public:
  // Nothing (with `error` filled) for an invalid pattern.
  static std::optional<Regex> Compile(std::string_view pattern, RegexOptions options = RegexOptions::None,
                                      std::string* error = nullptr);

  bool IsMatch(std::string_view text) const;
  // Every non-overlapping match replaced by `replacement`, taken literally ("$1" is not
  // expanded). Empty matches count too: "x*" on "ab" with "-" gives "-a-b-". A match that
  // fails (a match limit hit) leaves the rest of the text as it was; so does text that is not
  // valid UTF-8 in the parts that are not. Either sets `*failed`, so a caller that must not
  // let unmatched text through (a name filter) can tell.
  std::string Replace(std::string_view text, std::string_view replacement, bool* failed = nullptr) const;
  std::string Replace(std::string_view text, const std::function<std::string(std::string_view match)>& evaluator,
                      bool* failed = nullptr) const;
  const std::string& pattern() const { return pattern_; }

 private:
  struct Code;
  Regex(std::string pattern, std::shared_ptr<const Code> code) : pattern_(std::move(pattern)), code_(std::move(code)) {}
  std::string pattern_;
  std::shared_ptr<const Code> code_;
};

namespace Culture {
// One-off replacement; an invalid pattern logs an error and leaves the text unchanged.
std::string RegexReplace(std::string_view text, std::string_view pattern, std::string_view replacement,
                         RegexOptions options = RegexOptions::None);
}  // namespace Culture

}  // namespace engine
