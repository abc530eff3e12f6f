#include "app/game_app.h"

#include <filesystem>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/null_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_backend.h"
#include "src/menu/menu_scene.h"

namespace slamvik {

namespace {
void RegisterScenes() { RegisterMenuScene(); }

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

  if (options.headless) Platform::UseDummyDrivers();
  std::unique_ptr<Window> window;  // outlives the runtime, whose renderer draws into it
  std::unique_ptr<RenderBackend> backend = MakeBackend(options.headless, window);

  Runtime runtime;
  runtime.AddSystem<InputSystem>(window ? window->handle() : nullptr);
  RenderSystem& render = runtime.AddSystem<RenderSystem>(std::move(backend));
  RegisterScenes();
  SceneManager::LoadScene(0);

  const bool paced = window != nullptr;
  FramePacer pacer;
  for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
    float dt = paced ? static_cast<float>(pacer.Wait(Application::targetFrameRate())) : options.frameTime;
    runtime.Frame(dt);
    if (Application::quitRequested()) break;
  }
  int code = 0;
  if (options.screenshot && !render.SaveScreenshot(*options.screenshot)) code = 1;
  runtime.Shutdown();
  return code;
}

}  // namespace slamvik
