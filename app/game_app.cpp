#include "app/game_app.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/advert_option.h"
#include "app/clock_option.h"
#include "app/crowd_report.h"
#include "app/in_game_advert_report.h"
#include "app/input_script.h"
#include "app/match_report.h"
#include "app/mini_game_launch.h"
#include "app/pack_report.h"
#include "app/periphery_report.h"
#include "app/quick_match.h"
#include "app/scene_flow_report.h"
#include "app/script_runner.h"
#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/device/quality_settings.h"
#include "engine/net/http.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/debug_draw.h"
#include "engine/render/null_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_backend.h"
#include "engine/storage/preference_store.h"
#include "server/game_server.h"
#include "src/competitions/playoff_series_controller.h"
#include "src/competitions/rematch_controller.h"
#include "src/lockerroom/basketball_chooser.h"
#include "src/lockerroom/lockerroom_layout_types.h"
#include "src/match/gameplay_controller.h"
#include "src/match/match_scenes.h"
#include "src/menu/menu_scene.h"
#include "src/online/geo_location.h"
#include "src/online/loading_scene_controller.h"
#include "src/online/login_manager.h"
#include "src/profile/game_result_tracker.h"
#include "src/profile/item_collection.h"
#include "src/profile/level.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/save_store_settings.h"
#include "src/shell/dev/developer_tools.h"
#include "src/shell/game_settings.h"
#include "src/shell/main_scene_loader.h"
#include "src/shell/ui/widget_gallery.h"

namespace slamvik {

namespace {
// Headless and windowless runs draw with SDL's software renderer into a picture in memory.
constexpr int OffscreenWidth = 1280;
constexpr int OffscreenHeight = 720;

std::unique_ptr<RenderBackend> MakeBackend(bool headless, std::unique_ptr<Window>& window) {
  if (!headless) {
    window = Window::Open();
    if (window)
      if (auto b = SdlBackend::CreateForWindow(window->handle(), false)) return b;
    Log::Warning("No window; drawing offscreen instead");
    window.reset();
  }
  if (auto b = SdlBackend::CreateOffscreen(OffscreenWidth, OffscreenHeight)) return b;
  Log::Warning("No offscreen renderer; nothing will be drawn");
  return std::make_unique<NullBackend>(PixelSize{OffscreenWidth, OffscreenHeight});
}

// A script line that fails ends the run with this code (bad options and scripts give 2).
constexpr int ScriptFailedExitCode = 3;

// The embedded game server's store, in the data folder.
constexpr const char* EmbeddedServerDatabase = "GameServer.sqlite";

// The save store's pass phrase may be replaced by the environment (kept out of the command
// line, which other users of the machine can read); it is never printed.
constexpr const char* PassPhraseVariable = "SLAMVIK_SAVE_PASS_PHRASE";

bool ConfigureSaveStore() {
  const char* phrase = std::getenv(PassPhraseVariable);
  if (!phrase || !*phrase) return true;
  SaveStoreSettings settings = SaveStoreSettings::Current();
  settings.passPhrase = phrase;
  return SaveStoreSettings::Configure(std::move(settings));
}

// The profile line, the last results (how many, how many won) and the coins won per tier.
void PrintProfile(std::FILE* out) {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder) return;
  const UserProfile& p = *holder->ProfileData->userProfile;
  std::fprintf(out, "profile level %d, XP %d, coins %d\n", p.userLevel, p.currentXP, p.currentCoins);
  if (const GameResultTracker* tracker = holder->gameResultTracker.get()) {
    const auto& results = tracker->gameResults;
    auto won =
        std::count_if(results.begin(), results.end(), [](const auto& r) { return r.opponentScore < r.userScore; });
    std::fprintf(out, "last results: %zu, won %td\n", results.size(), won);
  }
  std::string tiers;
  for (int coins : holder->ProfileData->TierWinnings) tiers += (tiers.empty() ? "" : ", ") + std::to_string(coins);
  std::fprintf(out, "tier winnings: %s\n", tiers.c_str());
  std::fflush(out);
}

// The login's answers are waited for between the start-up frames, so each arrives in the
// same frame in every run and a seed plays the same match. The whole start-up waits at most
// StartUpAnswersBound: a request that never ends (a server that stops answering) would
// otherwise hold every one of its frames.
constexpr auto StartUpAnswersBound = std::chrono::seconds(5);

void AwaitAnswersInFlight(std::chrono::steady_clock::time_point until) {
  HttpSystem& http = HttpSystem::Current();
  while (http.inFlight() > 0 && std::chrono::steady_clock::now() < until) {
    http.WaitForActivity(10);
    http.OnInput();
  }
}

void RegisterScenes(std::optional<int> playersPerTeam) {
  RegisterMenuScene();
  RegisterBasketballChooser();
  RegisterLockerRoomLayoutTypes();
  RegisterLoadGameScene();
  RegisterGameScene();
  RegisterPlayoffSeriesScene();
  RegisterRematchScene();
  RegisterQuickMatchScene(playersPerTeam);
#if SLAMVIK_DEVELOPMENT
  RegisterWidgetGalleryScene();
  RegisterDeveloperTools();
#endif
}

}  // namespace

int RunGame(const CommandLine& options) {
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec) {
    Log::Error("Cannot create the data folder '" + options.dataDir + "': " + ec.message());
    return 1;
  }
  Application::SetPersistentDataPath(options.dataDir);
  Application::SetHeadless(options.headless);
  Application::SetTargetFrameRate(300);
  if (options.clock) StartManualClock(*ParseClockOption(*options.clock));
  QualitySettings::SetNames({"Low", "Medium", "High", "Ultra"});
  Random::InitState(options.seed.value_or(static_cast<uint64_t>(Clock::UtcNow().ticks())));
  Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
  Resources::AddContentRoot(SLAMVIK_CONTENT_SOURCE_DIR);

  std::optional<InputScript> script;
  if (options.script) {
    std::string error;
    script = InputScript::Load(*options.script, error);
    if (!script) {
      Log::Error(error);
      return 2;
    }
  }
  // A script that works the interface starts at the menu (or the scene asked for) and ends
  // after its last line.
  const bool interfaceScript = script && script->hasInterfaceLines();

  // Without an address of its own the game runs its server inside itself, as a phone's
  // would be somewhere else; it answers until the run ends.
  std::unique_ptr<server::GameServer> embeddedServer;
  if (options.serverUrl.empty()) {
    server::ServerOptions serverOptions;
    serverOptions.databaseFile = (std::filesystem::path(options.dataDir) / EmbeddedServerDatabase).string();
    serverOptions.log = [](const std::string&) {};  // the client's own lines say what happened
    std::string error;
    embeddedServer = server::GameServer::Start(serverOptions, &error);
    if (embeddedServer) {
      Http::SetBaseAddress(embeddedServer->url());
      Log::Info("game server: embedded at " + embeddedServer->url());
    } else {
      Log::Error("game server: the embedded server did not start (" + error + "); the game plays offline");
    }
  } else {
    Http::SetBaseAddress(options.serverUrl);
  }
  GeoLocation::serviceURL = options.geoUrl;
  if (options.headless) Platform::UseDummyDrivers();
  std::unique_ptr<Window> window;  // outlives the runtime, whose renderer draws into it
  // A headless run that keeps no picture draws nothing: no renderer, and no debug shapes of
  // the physics to build each frame.
  const bool draws = !options.headless || options.screenshot.has_value() || (script && script->hasScreenshots());
  std::unique_ptr<RenderBackend> backend = draws ? MakeBackend(options.headless, window) : nullptr;
  if (!draws) DebugDraw::SetEnabled(false);

  Runtime runtime;
  AudioSystem::Install(runtime, Audio::OpenBackend(options.headless));
  runtime.AddSystem<InputSystem>(window ? window->handle() : nullptr);
  RenderSystem* render = backend ? &runtime.AddSystem<RenderSystem>(std::move(backend)) : nullptr;
  PhysicsWorld2D::Get();
  PhysicsWorld3D::Get();
  ApplyAdvertsOption(options.adverts);
  RegisterScenes(options.playersPerTeam);
  if (!ConfigureSaveStore()) {
    Log::Error("The save store's pass phrase from the environment was refused; nothing is loaded or saved");
    runtime.Shutdown();
    return 1;
  }
  if (options.scene && !SceneManager::IsRegistered(*options.scene)) {
    Log::Error("No scene '" + *options.scene + "'");
    runtime.Shutdown();
    return 2;
  }
  // The menu scene and its first frame: the game-data holder wakes and loads the profile
  // of the data folder, when there is one. A development scene starts in its place.
  std::optional<SceneFlowReport> sceneReport;
  std::optional<PeripheryReport> peripheryReport;
  std::optional<CrowdReport> crowdReport;
  if (options.headless) {
    sceneReport.emplace(stdout);
    peripheryReport.emplace(stdout);
    crowdReport.emplace(stdout);
  }
  // Until the new-user stages exist, the end of the start-up login also uncovers the menu for
  // a new user; a returning user's login uncovers it itself.
  ScopedConnection uncoverMenu = LoginManager::OnLoginSuccess.Subscribe([] {
    MainGameDataHolder* holder = MainGameDataHolder::Current();
    bool newUser = !holder || !holder->ProfileData || holder->ProfileData->userProfile->userStage <= 1;
    if (MainSceneLoader* overlay = MainSceneLoader::Current(); overlay && newUser) overlay->CloseScenetransition();
  });
  InGameAdvertReport inGameAdverts(stdout);
  if (options.scene)
    SceneManager::LoadScene(*options.scene);
  else
    SceneManager::LoadScene(0);
  runtime.Frame(options.frameTime);
  PackReport packs(stdout);
  if (options.headless) {
    PrintProfile(stdout);
    packs.PrintSlots();
    peripheryReport->PrintSettings();
  }
  std::optional<MiniGameLaunch> miniGame;
  if (options.miniGame) {
    miniGame.emplace(*options.miniGame, stdout);
    if (!miniGame->Known()) {
      runtime.Shutdown();
      return 2;
    }
  }
  std::optional<ScriptRunner> scripted;
  if (script) scripted.emplace(std::move(*script), stdout, render);
  // A window opens at the menu, as does a script that works the interface (or a development
  // scene); a headless run without either plays the quick match.
  const bool quickMatch = options.headless && !interfaceScript && !options.scene && !options.miniGame;
  // As a player's tap would, the quick match waits for the start-up login: the profile's load
  // on it resets the match rules. The wait is bounded; the frame after it ends the login.
  if (quickMatch) {
    constexpr int StartUpFrameLimit = 600;
    const auto answersUntil = std::chrono::steady_clock::now() + StartUpAnswersBound;
    for (int frame = 0; frame < StartUpFrameLimit; ++frame) {
      const MainGameDataHolder* holder = MainGameDataHolder::Current();
      if (holder && holder->Initialised()) break;
      AwaitAnswersInFlight(answersUntil);
      runtime.Frame(options.frameTime);
    }
    runtime.Frame(options.frameTime);
  }
  if (quickMatch && !StartLeagueMatch(QuickMatchCourt, options.playersPerTeam)) {
    Log::Error("The quick match cannot start without its catalogue and court");
    runtime.Shutdown();
    return 1;
  }

  // Without a user (no window, no script), the computer plays the user's side too.
  const bool computerPlaysUser = options.headless && !scripted;

  MatchReport report(stdout);
  int exitCode = 0;
  const bool paced = window != nullptr;
  FramePacer pacer;
  bool stopped = false;
  for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
    float dt = paced ? static_cast<float>(pacer.Wait(Application::targetFrameRate())) : options.frameTime;
    if (scripted) {
      scripted->BeforeFrame(dt);
      if (scripted->failed()) {
        exitCode = ScriptFailedExitCode;
        stopped = true;
        break;
      }
      if (interfaceScript && scripted->finished()) {
        stopped = true;
        break;
      }
      // Headless, only a frame a screenshot may save is drawn: drawing is most of a run's cost.
      if (render && options.headless && !options.screenshot) render->drawing = scripted->MayScreenshotComingFrame();
    }
    runtime.Frame(dt);
    if (options.clock) MoveManualClock(dt);
    if (Application::quitRequested()) break;
    if (computerPlaysUser)
      if (GameplayController* gc = GameplayController::Current()) gc->computerPlaysUserSide = true;
    if (sceneReport) sceneReport->Observe();
    if (miniGame) miniGame->Observe();
    MatchReport::Outcome outcome = report.Observe();
    if (!options.headless || interfaceScript || options.scene || options.miniGame) continue;
    if (outcome == MatchReport::Outcome::Ended) {
      packs.PrintRewardPack();
      inGameAdverts.Print();
    }
    if (outcome == MatchReport::Outcome::Ended || outcome == MatchReport::Outcome::Stalled) {
      stopped = true;
      break;
    }
    if (outcome == MatchReport::Outcome::Left) {
      Log::Error("The match scene closed before the match ended");
      exitCode = 1;
      stopped = true;
      break;
    }
  }
  if (interfaceScript && !stopped && !Application::quitRequested()) {
    std::printf("script: FAILED: the frame limit came before its last line\n");
    exitCode = ScriptFailedExitCode;
  } else if (options.headless && !stopped && !Application::quitRequested()) {
    report.PrintStopped("the frame limit was reached");
  }
  if (options.screenshot && (!render || !render->SaveScreenshot(*options.screenshot))) exitCode = 1;
  // Saved only when a local profile is in force: before the server's copy has been decided
  // on, writing the blank profile would make it the local one and hide that copy for good.
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (holder && holder->HasLocalProfile()) holder->SaveAllData(false);
  // What the match wrote into the profile (the next run starts from it), or why it is not there.
  if (holder && !holder->saveFailures().empty()) {
    if (options.headless) std::fprintf(stdout, "profile not saved: %s\n", holder->saveFailures().front().c_str());
    exitCode = 1;
  } else if (options.headless) {
    PrintProfile(stdout);
  }
  runtime.Shutdown();
  Preferences::Save();  // what the game changed but did not save yet
  return exitCode;
}

}  // namespace slamvik
