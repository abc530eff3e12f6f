// A whole 120-second 3v3 league match, headless, with the computer playing both sides: the
// match scene on a court floor, frames of 1/60 s until the match has ended (or 600 s of
// frames). Argument 0 draws nothing, as the headless game without a screenshot; argument 1
// draws each frame, the physics' debug shapes included, into the null backend.
//
// Reports the match's seconds per wall-clock second and the ratio of the whole frame cost to
// the bare physics step of the same world: the time Box2D itself spends in its steps of that
// world, which it measures anyway. Goals: at least 250 times real time; the whole frame at
// most 1.4 times the bare step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/render/debug_draw.h"
#include "engine/render/null_backend.h"
#include "engine/render/render_system.h"
#include "src/match/gameplay_controller.h"
#include "src/match/match_scenes.h"
#include "src/menu/menu_scene.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/game_settings.h"

namespace {

using namespace slamvik;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 600 * 60;

// Sums Box2D's own timing of every world step. A fixed update runs just before each step, when
// the profile still holds the previous one: over a match only the last step is missed.
class StepProbe final : public Component {
 public:
  void FixedUpdate() override { milliseconds += PhysicsWorld2D::Get().lastStepMilliseconds(); }
  double milliseconds = 0;
};

struct Totals {
  double matchSeconds = 0, wallSeconds = 0, box2dSeconds = 0;
  int matches = 0, baskets = 0;
};
Totals g_totals[2];  // not drawn, drawn

void BM_WholeMatch3v3(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  Totals& totals = g_totals[state.range(0) != 0];
  for (auto _ : state) {
    state.PauseTiming();
    const auto dataDir = std::filesystem::temp_directory_path() / "slamvik-match-bench";
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    Application::SetPersistentDataPath(dataDir.string());
    Application::SetHeadless(true);
    Random::InitState(1000 + static_cast<uint64_t>(totals.matches));  // the same seeds for both
    Resources::ClearContentRoots();
    Resources::AddContentRoot(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content");
    Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
    auto runtime = std::make_unique<Runtime>();
    // As the headless game without a screenshot: nothing draws. Else the frame is drawn, with
    // the physics' debug shapes, into the null backend.
    const bool drawn = state.range(0) != 0;
    if (drawn) runtime->AddSystem<RenderSystem>(std::make_unique<NullBackend>(PixelSize{1280, 720}));
    DebugDraw::SetEnabled(drawn);
    PhysicsWorld3D::Get();
    RegisterMenuScene();
    RegisterGameScene();
    auto* holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    holder->gameSettings()->SetPlayersPerTeam(3);
    GameSettings::Current()->SetInt(GameSettings::GameTypeKey, 1);
    SceneManager::LoadScene(GameSceneName);
    CreateCourtFloor();
    GameplayController* gc = GameplayController::Current();
    gc->computerPlaysUserSide = true;
    int baskets = 0;
    ScopedConnection scored = gc->Del_Score.Subscribe([&](bool, int) { ++baskets; });
    auto* probe = GameObject::Create("StepProbe")->AddComponent<StepProbe>();
    int frames = 0;
    state.ResumeTiming();

    auto start = std::chrono::steady_clock::now();
    for (; frames < kMaxFrames && gc->gameState != GameState::Ended; ++frames) {
      runtime->Frame(kFrame);
    }
    auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    state.PauseTiming();
    totals.matchSeconds += frames * static_cast<double>(kFrame);
    totals.wallSeconds += wall;
    totals.box2dSeconds += probe->milliseconds / 1000.0;
    totals.baskets += baskets;
    ++totals.matches;
    state.counters["frames"] = frames;
    state.counters["baskets"] = baskets;
    scored.Disconnect();
    runtime.reset();
    Resources::ClearContentRoots();
    std::filesystem::remove_all(dataDir);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_WholeMatch3v3)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  const char* names[2] = {"headless, nothing drawn", "drawn into the null backend, debug shapes included"};
  for (int k = 0; k < 2; ++k) {
    const Totals& t = g_totals[k];
    if (t.wallSeconds <= 0 || t.box2dSeconds <= 0) continue;
    std::printf("%s: %d matches, %.0f s of match, %d baskets\n", names[k], t.matches, t.matchSeconds, t.baskets);
    std::printf("  simulated seconds per wall-clock second: %.0f (goal at least 250)\n",
                t.matchSeconds / t.wallSeconds);
    std::printf("  whole frame / bare physics step: %.2f (goal at most 1.4)\n", t.wallSeconds / t.box2dSeconds);
  }
  return 0;
}
