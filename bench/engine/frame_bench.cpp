// One frame with 10,000 active components that each do a trivial frame hook, against a
// plain loop over the same work. The ratio is what the README records.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace {

constexpr int kComponents = 10'000;

struct Work {
  float value = 0;
  void Tick(float dt) { value += dt; }
};

class Ticker final : public engine::Component {
 public:
  Work work;
  void Update() override { work.Tick(0.016f); }
};

void BM_RuntimeFrame(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < kComponents; ++i) engine::GameObject::Create("t")->AddComponent<Ticker>();
  runtime.Frame(0.016f);  // start every component
  for (auto _ : state) runtime.Frame(0.016f);
  state.counters["components"] = kComponents;
}
BENCHMARK(BM_RuntimeFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainLoop(benchmark::State& state) {
  // The same work through heap objects reached by pointer, as components are.
  std::vector<std::unique_ptr<Work>> items;
  for (int i = 0; i < kComponents; ++i) items.push_back(std::make_unique<Work>());
  for (auto _ : state) {
    for (auto& w : items) w->Tick(0.016f);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
