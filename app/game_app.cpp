#include "app/game_app.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/net/http.h"
#include "engine/storage/preference_store.h"
#include "src/menu/menu_scene.h"

namespace slamvik {

namespace {
void RegisterScenes() { RegisterMenuScene(); }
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
  Random::InitState(options.seed.value_or(static_cast<uint64_t>(Clock::UtcNow().ticks())));
  Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
  Resources::AddContentRoot(SLAMVIK_CONTENT_SOURCE_DIR);

  if (!options.serverUrl.empty()) Http::SetBaseAddress(options.serverUrl);

  Runtime runtime;
  AudioSystem::Install(runtime, Audio::OpenBackend(options.headless));
  RegisterScenes();
  SceneManager::LoadScene(0);

  const bool paced = !options.headless;
  double last = Clock::MonotonicSeconds();
  for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
    float dt = options.frameTime;
    if (paced) {
      int fps = Application::targetFrameRate();
      double budget = fps > 0 ? 1.0 / fps : 0.0;
      double now = Clock::MonotonicSeconds();
      if (now - last < budget) std::this_thread::sleep_for(std::chrono::duration<double>(budget - (now - last)));
      now = Clock::MonotonicSeconds();
      dt = static_cast<float>(now - last);
      last = now;
    }
    runtime.Frame(dt);
    if (Application::quitRequested()) break;
  }
  runtime.Shutdown();
  Preferences::Save();  // what the game changed but did not save yet
  return 0;
}

}  // namespace slamvik
