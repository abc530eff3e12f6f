// A match load through the scene flow against bare loads of the same scenes: from the menu,
// LoadingManager.LoadGame() goes behind the transition overlay to "LoadGame", whose host
// waits its second, covers the screen again and loads "Gamescene" and the court held at 0.9,
// then unloads itself; the bare load asks for "Gamescene" and the court at once and runs as
// many frames. Headless, nothing drawn, frames of 1/60 s.
//
// Reports the ratio of the two fastest wall-clock times and of the two least processor times
// (the process's, any threads included); the processor time is what the neighbours on a
// shared machine disturb least. Goal: at most 1.2.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/net/http.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/render/debug_draw.h"
#include "src/competitions/playoff_series_controller.h"
#include "src/competitions/rematch_controller.h"
#include "src/lockerroom/basketball_chooser.h"
#include "src/match/match_scenes.h"
#include "src/menu/menu_scene.h"
#include "src/online/loading_scene_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/game_settings.h"
#include "src/shell/loading_manager.h"
#include "src/shell/scene_names.h"

namespace {

using namespace slamvik;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 10 * 60;
constexpr const char* kCourt = "Harbourside";

int g_frames = 0;  // frames the load through the scene flow took; the bare load runs as many
// The fastest load of each kind: on a shared machine the minimum is the least disturbed.
double g_seconds[2] = {1e9, 1e9}, g_cpuSeconds[2] = {1e9, 1e9};

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A fresh runtime at the menu with the court chosen.
std::unique_ptr<Runtime> AtTheMenu() {
  // Its own folder per process: another run of the bench on the machine must not share it.
  const auto dataDir =
      std::filesystem::temp_directory_path() / ("slamvik-scene-flow-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  Application::SetPersistentDataPath(dataDir.string());
  Application::SetHeadless(true);
  // The menu's server requests go to a closed loopback port and fail at once: the bench
  // measures the scene flow, not name lookups of the built-in server.
  Http::SetBaseAddress("http://127.0.0.1:9/");
  Random::InitState(7);
  Resources::ClearContentRoots();
  Resources::AddContentRoot(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content");
  Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
  auto runtime = std::make_unique<Runtime>();
  DebugDraw::SetEnabled(false);
  PhysicsWorld2D::Get();
  PhysicsWorld3D::Get();
  RegisterMenuScene();
  RegisterBasketballChooser();
  RegisterLoadGameScene();
  RegisterGameScene();
  RegisterPlayoffSeriesScene();
  RegisterRematchScene();
  SceneManager::LoadScene(MenuSceneName);
  runtime->Frame(kFrame);
  GameSettings::Current()->SetInt(GameSettings::GameTypeKey, 1);
  GameSettings::Current()->SetDataAsset(GameSettings::GameplayLevelKey,
                                        ItemCollection::Current()->GetLevelByShortCode(kCourt));
  return runtime;
}

bool MatchScenesUp() {
  return SceneManager::GetSceneByName(GameSceneName) && SceneManager::GetSceneByName(kCourt) &&
         !SceneManager::GetSceneByName(LoadGameSceneName);
}

// The first match scene built in a process loads the catalogue, sheets and templates, which
// later loads share: one untimed load through the scene flow first, so both sides run warm.
void WarmUp() {
  static bool warm = false;
  if (warm) return;
  warm = true;
  auto runtime = AtTheMenu();
  LoadingManager::Current()->LoadGame();
  for (int frames = 0; frames < kMaxFrames && !MatchScenesUp(); ++frames) runtime->Frame(kFrame);
}

// Times `load` (which runs its frames) on a fresh runtime at the menu, `frames` reported.
template <class Load>
void Timed(benchmark::State& state, int kind, Load load) {
  Log::SetEchoToStderr(false);
  WarmUp();
  for (auto _ : state) {
    state.PauseTiming();
    auto runtime = AtTheMenu();
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    int frames = load(*runtime);
    g_cpuSeconds[kind] = std::min(g_cpuSeconds[kind], ProcessCpuSeconds() - cpuStart);
    g_seconds[kind] =
        std::min(g_seconds[kind], std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.PauseTiming();
    state.counters["frames"] = frames;
    runtime.reset();
    state.ResumeTiming();
  }
}

void BM_ThroughTheSceneFlow(benchmark::State& state) {
  Timed(state, 0, [](Runtime& runtime) {
    LoadingManager::Current()->LoadGame();
    int frames = 0;
    for (; frames < kMaxFrames && !MatchScenesUp(); ++frames) runtime.Frame(kFrame);
    g_frames = frames;
    return frames;
  });
}

void BM_BareLoads(benchmark::State& state) {
  Timed(state, 1, [](Runtime& runtime) {
    SceneManager::LoadScene(GameSceneName);
    SceneManager::LoadScene(kCourt, LoadSceneMode::Additive);
    for (int frames = 0; frames < g_frames; ++frames) runtime.Frame(kFrame);
    return g_frames;
  });
}

BENCHMARK(BM_ThroughTheSceneFlow)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_BareLoads)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  if (g_seconds[1] < 1e9)
    std::printf("match load through the overlay and LoadGame / bare loads, %d frames each: %.2f (goal at most 1.2)\n",
                g_frames, g_seconds[0] / g_seconds[1]);
  if (g_cpuSeconds[1] < 1e9)
    std::printf("  the same in processor time: %.2f (%.1f ms against %.1f ms)\n", g_cpuSeconds[0] / g_cpuSeconds[1],
                g_cpuSeconds[0] * 1e3, g_cpuSeconds[1] * 1e3);
  return 0;
}
