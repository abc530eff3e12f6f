// The save-file store on the profile's real files: saving all 25 save files, and the one save
// a coin change makes, each beside the bare atomic writes of the very same bytes to the same
// paths. What the store adds is the text building and the encryption (its key is derived
// once for the run); the goal is a save at most 1.2 times the bare writes.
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
#include "engine/storage/atomic_file.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"

namespace {

using namespace slamvik;

// One runtime with the shipped catalogue and a holder whose profile owns a bit of everything.
struct Fixture {
  Fixture() {
    folder = std::filesystem::temp_directory_path() / "slamvik-profile-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder.string());
    engine::Clock::SetSource(std::make_shared<engine::ManualClock>());
    engine::Random::InitState(7);
    engine::Resources::AddContentRoot(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content");
    runtime = std::make_unique<engine::Runtime>();
    ItemCollection* c = ItemCollection::Current();
    holder = engine::GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    OfflineProfileData& p = *holder->ProfileData;
    p.userProfile->userName = "Bench";
    p.userProfile->userLevel = 12;
    for (const auto& player : c->Players) p.userPlayers[player->Id] = UserPlayer::CreateInstance(player, 3, 2);
    for (const auto& r : c->Jerseys) p.unlockedJerseys.push_back(r->Id);
    for (const auto& r : c->Pants) p.unlockedPants.push_back(r->Id);
    for (const auto& r : c->Boots) p.unlockedBoots.push_back(r->Id);
    for (const auto& r : c->Emblems) p.unlockedEmblems.push_back(r->Id);
    for (const auto& r : c->AccessorySets) p.unlockedAccessories.push_back(r->Id);
    for (const auto& r : c->Basketballs) p.unlockedBasketballs.push_back(r->Id);
    for (int k = 1; k <= 4; ++k) p.userChests.push_back(UserChest::CreateUserChest(k, "05/04/2026 12:00:00"));
    p.rewardChests = {1, 2, 3};
    p.userTeam = UserTeam::CreateStarterTeam();
    p.userTournament = UserTournament::CreateUserTournament("05/10/2026 20:00:00");
    for (int k = 0; k < 3; ++k) {
      auto round = std::make_shared<RoundResult>();
      round->opponentGamerTag = "Rival" + std::to_string(k);
      round->opponentUserTeam = UserTeam::CreateRandomUserTeam();
      p.userTournament->roundResults.push_back(round);
    }
    p.userTournamentsWon = {{1, 2}, {2, 1}};
    p.tournamentRewards = {{0, {BundleItem(7, 0, 500), BundleItem(6, 0, 20)}}, {1, {BundleItem(8, 2, 1)}}};
    p.userSeasonPass = std::make_unique<UserSeasonPass>();
    p.userChampionship = std::make_unique<UserChampionship>();
    p.championships = {{1, 1}};
    p.cups = {{1, 2}, {2, 1}};
    holder->LoadNotifications();
    for (int k = 2; k <= 12; ++k) holder->AddLevelUpNotification(k);
    if (!c->freeMiniGameRewardSet && !c->MiniGameRewardBundles.empty())
      c->freeMiniGameRewardSet = c->MiniGameRewardBundles.front();
    if (!c->goldenMiniGameRewardSet && !c->MiniGameRewardBundles.empty())
      c->goldenMiniGameRewardSet = c->MiniGameRewardBundles.back();
    SaveAll();
    for (const std::string& path : Paths()) bytes[path] = engine::AtomicFile::Read(path).value_or("");
    // The files exist now; a few rounds let the file system settle from their creation, which
    // would otherwise weigh on whichever benchmark runs first.
    for (int k = 0; k < 50; ++k) SaveAll();
  }
  ~Fixture() {
    runtime.reset();
    std::filesystem::remove_all(folder);
  }

  // Every writer of the 25 save files.
  void SaveAll() {
    MainGameDataHolder& h = *holder;
    h.SaveProfileData(false);
    h.SaveNotifications();
    h.SaveUserPlayers();
    h.SaveUserJerseys();
    h.SaveUserPants();
    h.SaveUserBoots();
    h.SaveUserEmblems();
    h.SaveUserAcccesories();
    h.SaveUserBasketballs();
    h.SaveUserTeam();
    h.SaveUserChests();
    h.SaveRewardChests();
    h.SaveUserTournament(false);
    h.SaveUserTournamentResults();
    h.SaveTierWinnings();
    h.SaveSeasonPass(false);
    h.SaveRewardSet();
    h.SaveTournamentRewards();
    h.SaveUserChampionship(false);
    h.SaveUserChampionshipResults();
    h.SaveCupResults();
  }
  std::vector<std::string> Paths() const {
    const MainGameDataHolder& h = *holder;
    return {h.profileFilePath,
            h.notificationsFilePath,
            h.playersFilePath,
            h.jerseysFilePath,
            h.pantsFilePath,
            h.bootsFilePath,
            h.emblemsFilePath,
            h.accessoryFilePath,
            h.basketballFilePath,
            h.teamFilePath,
            h.chest1Path,
            h.chest2Path,
            h.chest3Path,
            h.chest4Path,
            h.rewardChestsPath,
            h.tournamentPath,
            h.tournamentResultsPath,
            h.tierWinningsPath,
            h.seasonPassPath,
            h.freeRewardSetPath,
            h.goldenRewardSetPath,
            h.tournamentRewardsPath,
            h.championshipPath,
            h.championshipResultsPath,
            h.cupResultsPath};
  }

  std::filesystem::path folder;
  std::unique_ptr<engine::Runtime> runtime;
  MainGameDataHolder* holder = nullptr;
  std::map<std::string, std::string> bytes;  // what each file holds after a save
};

Fixture* g_fixture = nullptr;

void BM_SaveAll25Files(benchmark::State& state) {
  for (auto _ : state) g_fixture->SaveAll();
  state.counters["files"] = static_cast<double>(g_fixture->bytes.size());
}

void BM_BareWrites25Files(benchmark::State& state) {
  for (auto _ : state)
    for (const auto& [path, text] : g_fixture->bytes) benchmark::DoNotOptimize(engine::AtomicFile::Write(path, text));
}

void BM_SaveAfterCoinChange(benchmark::State& state) {
  for (auto _ : state) g_fixture->holder->ProfileData->AddCoins(1);
}

void BM_BareWriteProfileRecord(benchmark::State& state) {
  const std::string& path = g_fixture->holder->profileFilePath;
  const std::string text = engine::AtomicFile::Read(path).value_or("");
  for (auto _ : state) benchmark::DoNotOptimize(engine::AtomicFile::Write(path, text));
}

BENCHMARK(BM_SaveAll25Files)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareWrites25Files)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveAfterCoinChange)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_BareWriteProfileRecord)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  engine::Log::SetEnabled(false);
  Fixture fixture;
  g_fixture = &fixture;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The real-time ratio is the goal; the disk's flushes make it noisy, so the processor-time
  // ratio (the store's own work beside the system calls) is printed too.
  auto ratio = [&](const char* what, const char* save, const char* bare) {
    double s = bench::RatioReporter::Of(reporter.seconds, save), b = bench::RatioReporter::Of(reporter.seconds, bare);
    double sc = bench::RatioReporter::Of(reporter.cpuSeconds, save),
           bc = bench::RatioReporter::Of(reporter.cpuSeconds, bare);
    if (s > 0 && b > 0 && bc > 0)
      std::printf("profile_bench: %s / bare writes = %.2f (goal: at most 1.20; processor time %.2f)\n", what, s / b,
                  sc / bc);
  };
  std::printf("\n");
  ratio("saving all 25 files", "BM_SaveAll25Files", "BM_BareWrites25Files");
  ratio("one save after a coin change", "BM_SaveAfterCoinChange", "BM_BareWriteProfileRecord");
  g_fixture = nullptr;
  benchmark::Shutdown();
  return 0;
}
