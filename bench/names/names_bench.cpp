// The typed-name filter on 100 names against the authored profanity list, beside bare PCRE2
// calls (compiled alike, one global substitution per line) on the same lines and names. What
// the filter adds is the wrapper's replacement loop, the failure check and the mask lengths
// in characters; the goal is at most 1.3 times the bare calls.
#include <benchmark/benchmark.h>

// Has to come before the include: it makes the plain pcre2_ names stand for the 8-bit library,
// which the code below uses on UTF-8 bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/clock.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/culture/code_points.h"
#include "src/online/profanity_filter.h"

namespace {

using namespace slamvik;

constexpr int Names = 100;

// The same hundred names on every call, some with letters outside ASCII. For i = 13 the parts are
// 13 and 91 % 15 = 1, giving "BassistMaster_481".
std::vector<std::string> TypedNames() {
  const char* parts[] = {"Dunk", "Master", "Hoop", "King", "Slam", "Zoë",     "Ballr", "Swish",
                         "Jam",  "Rim",    "Shit", "Äger", "Crap", "Bassist", "Fuuuck"};
  std::vector<std::string> names;
  for (int i = 0; i < Names; ++i)
    names.push_back(std::string(parts[i % 15]) + parts[(i * 7) % 15] + "_" + std::to_string(i * 37 % 1000));
  return names;
}

// Prepares both sides once, before any timing: the filter with its list, and the same lines
// compiled directly. Entry k of the patterns belongs to entry k of the masks, so the two lists
// must grow together.
struct Fixture {
  Fixture() {
    engine::Clock::SetSource(std::make_shared<engine::ManualClock>());
    runtime = std::make_unique<engine::Runtime>();
    engine::Resources::AddContentRoot(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content");
    filter = ProfanityFilter::Current();
    for (const std::string& line : filter->profanity) {
      int code = 0;
      PCRE2_SIZE offset = 0;
      pcre2_code* compiled =
          pcre2_compile(reinterpret_cast<PCRE2_SPTR>(line.data()), line.size(),
                        PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_CASELESS, &code, &offset, nullptr);
      pcre2_jit_compile(compiled, PCRE2_JIT_COMPLETE);
      bare.push_back(compiled);
      // One star per character, not per byte: a line "Zoë" takes four bytes but gets three stars.
      stars.emplace_back(engine::Culture::CodePointCount(line), '*');
    }
    // Room for 32 pairs of offsets, the whole match and up to 31 groups; one block is reused for
    // every substitution.
    match = pcre2_match_data_create(32, nullptr);
  }
  // PCRE2's objects are plain pointers with no owner of their own, so they are freed here.
  ~Fixture() {
    pcre2_match_data_free(match);
    for (pcre2_code* c : bare) pcre2_code_free(c);
  }
  std::unique_ptr<engine::Runtime> runtime;
  ProfanityFilter* filter = nullptr;
  std::vector<pcre2_code*> bare;
  std::vector<std::string> stars;
  pcre2_match_data* match = nullptr;
  std::vector<std::string> names = TypedNames();
};
// Benchmark functions receive only their state, so main passes the fixture through this pointer
// and must set it before the run.
Fixture* g_fixture = nullptr;

void BM_ProfanityChecker(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& name : g_fixture->names)
      benchmark::DoNotOptimize(g_fixture->filter->ProfanityChecker(name));
}

void BM_BarePcre2(benchmark::State& state) {
  Fixture& f = *g_fixture;
  for (auto _ : state)
    for (const std::string& name : f.names) {
      std::string text = name;
      // Each line's output is the next line's input, so the patterns apply in list order.
      for (size_t k = 0; k < f.bare.size(); ++k) {
        char out[1024];
        // Goes in as the capacity of the buffer and comes back as the length written, which is why
        // it is reset for every call.
        PCRE2_SIZE length = sizeof out;
        // The literal flag keeps the mask from being read as a template, and the global one
        // replaces every match in the name.
        pcre2_substitute(f.bare[k], reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0,
                         PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL, f.match, nullptr,
                         reinterpret_cast<PCRE2_SPTR>(f.stars[k].data()), f.stars[k].size(),
                         reinterpret_cast<PCRE2_UCHAR*>(out), &length);
        text.assign(out, length);
      }
      benchmark::DoNotOptimize(text);
    }
}

BENCHMARK(BM_ProfanityChecker);
BENCHMARK(BM_BarePcre2);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Lives on main's stack until after the run and the printed ratio, which still reads its pattern
  // count.
  Fixture fixture;
  g_fixture = &fixture;
  slamvik::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double filter = slamvik::bench::RatioReporter::Of(reporter.cpuSeconds, "BM_ProfanityChecker"),
               bare = slamvik::bench::RatioReporter::Of(reporter.cpuSeconds, "BM_BarePcre2");
  // Guards the division below.
  if (bare > 0)
    std::printf(
        "\nnames_bench: ProfanityChecker on %d typed names, %zu patterns / bare PCRE2 calls = %.2f (goal: at "
        "most 1.30)\n",
        Names, fixture.bare.size(), filter / bare);
  benchmark::Shutdown();
  return 0;
}
