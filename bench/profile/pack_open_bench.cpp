// Opening an All-Star pack (UserChest::Unlock, no popup) on the shipped catalogue and a fresh
// profile, beside a bare loop making the same draws: per draw a weighted outcome, then a
// uniform pick after a linear filter into a reused vector. What the opening adds is the
// rewards it builds, the exclusion lists and the shuffle; the goal is at most 2 times the bare
// loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_chest.h"

namespace {

using namespace slamvik;

constexpr int AllStarPack = 3;

struct Fixture {
  Fixture() {
    folder = std::filesystem::temp_directory_path() / "slamvik-pack-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    engine::Clock::SetSource(std::make_shared<engine::ManualClock>());
    engine::Random::InitState(7);
    engine::Resources::AddContentRoot(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content");
    runtime = std::make_unique<engine::Runtime>();
    catalogue = ItemCollection::Current();
    engine::GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    pack = catalogue->GetPack(AllStarPack);
    chest = UserChest::CreateUserChest(AllStarPack, "");
  }
  ~Fixture() {
    chest.reset();
    runtime.reset();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  std::unique_ptr<engine::Runtime> runtime;
  ItemCollection* catalogue = nullptr;
  std::shared_ptr<Pack> pack;
  std::shared_ptr<UserChest> chest;
};

Fixture* g_fixture = nullptr;

void BM_OpenAllStarPack(benchmark::State& state) {
  for (auto _ : state) {
    g_fixture->chest->Unlock();
    benchmark::DoNotOptimize(g_fixture->chest->items.data());
  }
}

// The bare draws: the weighted outcome, then a uniform pick among the catalogue records of the
// outcome's kind and the pack's rarity (or of the reward table), filtered into one vector.
void BM_BareDraws(benchmark::State& state) {
  const ItemCollection& c = *g_fixture->catalogue;
  const int rarity = g_fixture->pack->Rarity, count = g_fixture->pack->ItemCount;
  const float weights[] = {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.1f, 0.25f, 0.25f, 0.25f};
  const std::vector<int> table{1500, 2000, 2500, 3000};
  std::vector<const Item*> candidates;
  auto filter = [&](const auto& records) {
    for (const auto& r : records)
      if (r->Rarity == rarity) candidates.push_back(r.get());
  };
  for (auto _ : state) {
    for (int k = 0; k < count; ++k) {
      float total = 0;
      for (float w : weights) total += w;
      float r = engine::Random::value() * total, sum = 0;
      int outcome = 0;
      while (outcome < 8 && (sum += weights[outcome]) < r) ++outcome;
      candidates.clear();
      switch (outcome) {
        case 0:
          filter(c.Jerseys);
          break;
        case 1:
          filter(c.Pants);
          break;
        case 2:
          filter(c.Boots);
          break;
        case 3:
          filter(c.Emblems);
          break;
        case 4:
          filter(c.AccessorySets);
          break;
        case 5:
          filter(c.Basketballs);
          break;
        default:
          filter(c.Players);
          break;
      }
      int pick = candidates.empty() ? 0 : engine::Random::Range(0, static_cast<int>(candidates.size()));
      benchmark::DoNotOptimize(candidates.empty() ? table[pick % table.size()] : candidates[pick]->Id);
    }
  }
}

BENCHMARK(BM_OpenAllStarPack)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_BareDraws)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  engine::Log::SetEnabled(false);
  Fixture fixture;
  g_fixture = &fixture;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double open = bench::RatioReporter::Of(reporter.cpuSeconds, "BM_OpenAllStarPack"),
         bare = bench::RatioReporter::Of(reporter.cpuSeconds, "BM_BareDraws");
  if (open > 0 && bare > 0)
    std::printf("\npack_open_bench: opening an All-Star pack / bare draws = %.2f (goal: at most 2.00)\n", open / bare);
  g_fixture = nullptr;
  benchmark::Shutdown();
  return 0;
}
