// Opening an All-Star pack (UserChest::Unlock, no popup) on the shipped catalogue and a fresh
// profile, beside a bare loop making the same draws: per draw a weighted outcome, then a
// uniform pick after a linear filter into a reused vector, and the same shuffle. What the
// opening adds is the rewards it builds and the exclusion lists; the goal is at most 2 times
// the bare loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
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

// The bare draws, the opening's own in number and kind: per draw the weighted outcome, the
// player chance while players are still guaranteed, then a uniform pick after a linear filter
// into one reused vector (a player first draws whether it may be an owned one, then its
// cards; a currency picks from its table); at the end the shuffle of what was drawn.
void BM_BareDraws(benchmark::State& state) {
  const ItemCollection& c = *g_fixture->catalogue;
  const UserChest& chest = *g_fixture->chest;
  const MainGameDataHolder& holder = *MainGameDataHolder::Current();
  const int rarity = g_fixture->pack->Rarity, count = g_fixture->pack->ItemCount,
            guaranteed = g_fixture->pack->GuaranteedPlayers;
  const float weights[] = {0.2f, 0.2f, 0.2f, 0.2f, 0.2f, 0.1f, 0.25f, 0.25f, 0.25f};
  float running[std::size(weights)], total = 0;
  for (size_t k = 0; k < std::size(weights); ++k) running[k] = total += weights[k];
  const std::vector<int>* tables[] = {&chest.allStarCoinRewards, &chest.allStarGemRewards,
                                      &chest.allStarDraftTicketsRewards};
  std::vector<const Item*> candidates;
  std::vector<int> drawn;
  auto filter = [&](const auto& records) {
    candidates.clear();
    for (const auto& r : records)
      if (r->Rarity == rarity && r->Exclusivity == 0) candidates.push_back(r.get());
  };
  auto pick = [&]() -> int {
    return candidates.empty() ? 0 : candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))]->Id;
  };
  for (auto _ : state) {
    drawn.clear();
    int players = 0;
    for (int k = 0; k < count; ++k) {
      const float r = engine::Random::Range(0.0f, total);
      int outcome = 0;
      while (outcome < 8 && r > running[outcome]) ++outcome;
      if (players < guaranteed && engine::Random::value() < chest.playerChance) outcome = 9;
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
        case 9:
          benchmark::DoNotOptimize(engine::Random::value() <= holder.chanceOfLockedPlayer);
          filter(c.Players);
          ++players;
          drawn.push_back(pick());
          drawn.push_back(engine::Random::Range(holder.minEliteQuantity, holder.maxEliteQuantity + 1));
          continue;
        default: {
          const std::vector<int>& table = *tables[outcome - 6];
          drawn.push_back(table[engine::Random::Range(0, static_cast<int>(table.size()))]);
          continue;
        }
      }
      drawn.push_back(pick());
    }
    for (int i = 0; i + 1 < count; ++i) std::swap(drawn[i], drawn[engine::Random::Range(i, count)]);
    benchmark::DoNotOptimize(drawn.data());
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
