// Reading a game-server reply of a 100-row leaderboard and 100 server profiles (the two tables
// the rankings ask for), beside bare JSON parsing of the same item texts. What the client adds
// is the envelope, the records and the checks of each item; the goal is at most 1.5 times the
// bare parse.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/json/json_record.h"
#include "server/server_replies.h"
#include "src/online/data_manager.h"
#include "src/online/game_server_data_provider.h"

namespace {

using namespace slamvik;
using engine::JsonValue;

constexpr int Rows = 100;

struct Fixture {
  Fixture() {
    engine::Clock::SetSource(std::make_shared<engine::ManualClock>());
    runtime = std::make_unique<engine::Runtime>();
    provider = engine::GameObject::Create("Provider")->AddComponent<GameServerDataProvider>();
    std::vector<JsonValue> board, profiles;
    for (int i = 0; i < Rows; ++i) {
      JsonValue row = JsonValue::object();
      row["UserId"] = 1000 + i;
      row["Rank"] = i + 1;
      row["UserName"] = "Player" + std::to_string(i);
      row["Winnings"] = 100000 - i * 37;
      row["Flag"] = i % 250;
      row["Team"] = i % 40;
      row["Kit"] = i % 30;
      board.push_back(row);
      JsonValue p = JsonValue::object();
      p["Username"] = "Rival" + std::to_string(i);
      p["Flag"] = i % 250;
      p["Level"] = i % 10;
      profiles.push_back(p);
    }
    reply = server::ReplyTable("Leaderboard_2", board) + ";" + server::ReplyTable("ServerProfiles", profiles);
    for (const auto& r : board) items.push_back(engine::DumpJson(r));
    for (const auto& p : profiles) items.push_back(engine::DumpJson(p));
    // Listeners, as the rankings would have, so the events carry their lists somewhere.
    boards = DataManager::OnLeaderboardReceived.Subscribe(
        [this](int, const std::vector<LeaderboardEntry>& rows) { received += rows.size(); });
    others = DataManager::OnServerProfilesReceived.Subscribe(
        [this](const std::vector<ServerProfile>& list) { received += list.size(); });
    runtime->Frames(1, 1.0f / 60.0f);  // the manager connects its forwarders
  }
  ~Fixture() {
    boards.Disconnect();
    others.Disconnect();
    runtime.reset();
  }
  std::unique_ptr<engine::Runtime> runtime;
  GameServerDataProvider* provider = nullptr;
  std::string reply;
  std::vector<std::string> items;
  engine::ScopedConnection boards, others;
  size_t received = 0;
};

Fixture* g_fixture = nullptr;

void BM_ReadReply(benchmark::State& state) {
  for (auto _ : state) {
    g_fixture->provider->ProcessServerJSONData(g_fixture->reply);
    benchmark::DoNotOptimize(g_fixture->received);
  }
}

// The bare work: each item text parsed as JSON, nothing read out of it.
void BM_BareItemParse(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& item : g_fixture->items) {
      auto value = engine::ParseJson(item);
      benchmark::DoNotOptimize(value);
    }
  }
}

BENCHMARK(BM_ReadReply);
BENCHMARK(BM_BareItemParse);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Fixture fixture;
  g_fixture = &fixture;
  slamvik::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double read = slamvik::bench::RatioReporter::Of(reporter.cpuSeconds, "BM_ReadReply"),
         bare = slamvik::bench::RatioReporter::Of(reporter.cpuSeconds, "BM_BareItemParse");
  if (bare > 0)
    std::printf(
        "\nreply_bench: reading a reply of %d board rows and %d profiles / bare item parse = %.2f (goal: at most "
        "1.50)\n",
        Rows, Rows, read / bare);
  benchmark::Shutdown();
  return 0;
}
