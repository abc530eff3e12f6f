// A match load through the scene flow against bare loads of the same scenes: from the menu,
// LoadingManager.LoadGame() goes behind the transition overlay to "LoadGame", whose host
// waits its second, covers the screen again and loads "Gamescene" and the court held at 0.9,
// then unloads itself. The bare load follows the same timeline with plain loads: the menu for
// as many frames as the flow kept it, then the pre-match screen alone (camera, canvas and
// status text, no overlay, no host) where the flow shows "LoadGame", then
// "Gamescene" and the court at the frame the flow built them, to the same frame count. Both
// sides so run the same scenes for the same frames (asked for at once, the bare match used to
// play every frame while the flow's was still behind its overlay, and the menu is dearer a
// frame than "LoadGame"). Headless, nothing drawn, frames of 1/60 s.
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
#include "src/shell/host_screen_builder.h"
#include "src/shell/loading_manager.h"
#include "src/shell/scene_names.h"

namespace {

using namespace slamvik;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 10 * 60;
constexpr const char* kCourt = "Harbourside";

int g_frames = 0;  // frames the load through the scene flow took; the bare load runs as many
// The frames at whose end the flow's menu was gone and its "Gamescene" first existed.
int g_menuGoneFrame = 0, g_matchFrame = 0;
constexpr const char* kHoldScene = "BenchHold";  // the bare side's "LoadGame": its screen alone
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
  // The pre-match screen's camera, canvas and status text, without the flow's overlay and host.
  SceneManager::Register(kHoldScene, -1, [](Scene&) { BuildHostScreen(LoadGameSceneName); });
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
    int frames = 0, menuGoneFrame = -1, matchFrame = -1;
    for (; frames < kMaxFrames && !MatchScenesUp(); ++frames) {
      runtime.Frame(kFrame);
      if (menuGoneFrame < 0 && !SceneManager::GetSceneByName(MenuSceneName)) menuGoneFrame = frames;
      if (matchFrame < 0 && SceneManager::GetSceneByName(GameSceneName)) matchFrame = frames;
    }
    g_frames = frames;
    g_matchFrame = std::max(matchFrame, 0);
    g_menuGoneFrame = std::clamp(menuGoneFrame, 0, g_matchFrame);
    return frames;
  });
}

void BM_BareLoads(benchmark::State& state) {
  Timed(state, 1, [](Runtime& runtime) {
    int frames = 0;
    for (; frames < g_menuGoneFrame; ++frames) runtime.Frame(kFrame);
    SceneManager::LoadScene(kHoldScene);
    for (; frames < g_matchFrame; ++frames) runtime.Frame(kFrame);
    SceneManager::LoadScene(GameSceneName);
    SceneManager::LoadScene(kCourt, LoadSceneMode::Additive);
    for (; frames < g_frames; ++frames) runtime.Frame(kFrame);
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
    std::printf(
        "match load through the overlay and LoadGame / bare loads, %d frames each (the menu to frame %d, the match "
        "from frame %d): %.2f (goal at most 1.2)\n",
        g_frames, g_menuGoneFrame, g_matchFrame, g_seconds[0] / g_seconds[1]);
  if (g_cpuSeconds[1] < 1e9)
    std::printf("  the same in processor time: %.2f (%.1f ms against %.1f ms)\n", g_cpuSeconds[0] / g_cpuSeconds[1],
                g_cpuSeconds[0] * 1e3, g_cpuSeconds[1] * 1e3);
  return 0;
}
