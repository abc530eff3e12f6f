// Regular-expression engines on the game's one heavy use: the profanity mask, where every
// line of a word list is applied case-insensitively to a user or opponent name. Compares
// std::regex (ECMAScript, icase) with our PCRE2 wrapper (JIT) on the same list and names.
#include <benchmark/benchmark.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/culture/regex.h"

namespace {

constexpr int kLines = 300;
constexpr int kNames = 100;

// Deterministic word list shaped like a profanity list: plain words, some with character
// classes and repeats.
std::vector<std::string> WordList() {
  std::vector<std::string> lines;
  uint32_t s = 12345;
  // Unsigned arithmetic wraps at 32 bits, and the seed is fixed, so every call of WordList gives
  // the same list and all the benchmarks here work on equal patterns.
  auto next = [&] { return s = s * 1664525u + 1013904223u; };
  for (int i = 0; i < kLines; ++i) {
    std::string w;
    // Four to eight letters.
    int n = 4 + static_cast<int>(next() % 5);
    for (int k = 0; k < n; ++k) w += static_cast<char>('a' + next() % 26);
    // Of 300 lines, 60 take each of the three special forms and 120 stay plain words.
    switch (i % 5) {
      case 0:
        // Replaces the second letter: "wxyz" becomes "w[a4@]yz".
        w.replace(1, 1, "[a4@]");
        break;
      case 1:
        // The repeat applies to the last letter only.
        w += "+";
        break;
      case 2:
        w = "\\b" + w + "\\b";
        break;
      default:
        break;
    }
    lines.push_back(w);
  }
  return lines;
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  const char* parts[] = {"Dunk", "Master", "Hoop", "King", "Slam", "Zoë", "Ballr", "Swish", "Jam", "Rim"};
  // Steps through the second part by seven, so the pairs vary: i = 1 gives "Master" + "Swish" +
  // "_37".
  for (int i = 0; i < kNames; ++i)
    names.push_back(std::string(parts[i % 10]) + parts[(i * 7) % 10] + "_" + std::to_string(i * 37 % 1000));
  return names;
}

void BM_StdRegexMaskNames(benchmark::State& state) {
  std::vector<std::regex> list;
  std::vector<std::string> stars;
  for (const auto& l : WordList()) {
    list.emplace_back(l, std::regex::ECMAScript | std::regex::icase);
    // The mask is as long as the pattern's text, not the match: a four-letter word between two \b
    // marks gets eight stars. BM_Pcre2MaskNames builds its masks the same way, so both engines
    // write equal replacements.
    stars.emplace_back(l.size(), '*');
  }
  auto names = Names();
  for (auto _ : state)
    for (const auto& name : names) {
      std::string t = name;
      // Each pattern works on the result of the one before, so stars already written are part of
      // the next one's input.
      for (size_t i = 0; i < list.size(); ++i) t = std::regex_replace(t, list[i], stars[i]);
      benchmark::DoNotOptimize(t);
    }
  state.counters["names"] = kNames;
}
BENCHMARK(BM_StdRegexMaskNames)->Unit(benchmark::kMillisecond);

void BM_Pcre2MaskNames(benchmark::State& state) {
  std::vector<engine::Regex> list;
  std::vector<std::string> stars;
  for (const auto& l : WordList()) {
    // The result is dereferenced unchecked, which relies on every line of WordList being a valid
    // pattern.
    list.push_back(*engine::Regex::Compile(l, engine::RegexOptions::IgnoreCase));
    stars.emplace_back(l.size(), '*');
  }
  auto names = Names();
  for (auto _ : state)
    for (const auto& name : names) {
      std::string t = name;
      for (size_t i = 0; i < list.size(); ++i) t = list[i].Replace(t, stars[i]);
      benchmark::DoNotOptimize(t);
    }
  state.counters["names"] = kNames;
}
BENCHMARK(BM_Pcre2MaskNames)->Unit(benchmark::kMillisecond);

// Times compilation alone: the lines are made before the loop, and each compiled pattern is
// dropped at once.
void BM_StdRegexCompileList(benchmark::State& state) {
  auto lines = WordList();
  for (auto _ : state)
    for (const auto& l : lines) benchmark::DoNotOptimize(std::regex(l, std::regex::ECMAScript | std::regex::icase));
}
BENCHMARK(BM_StdRegexCompileList)->Unit(benchmark::kMillisecond);

void BM_Pcre2CompileList(benchmark::State& state) {
  auto lines = WordList();
  // Compiles with the same option as BM_Pcre2MaskNames, so this is the set-up cost that benchmark
  // leaves out of its timing.
  for (auto _ : state)
    for (const auto& l : lines) benchmark::DoNotOptimize(engine::Regex::Compile(l, engine::RegexOptions::IgnoreCase));
}
BENCHMARK(BM_Pcre2CompileList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
