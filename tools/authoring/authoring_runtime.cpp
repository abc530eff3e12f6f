/*
 * Holds what the authoring commands share: flag lookup, the usage message and an offscreen
 * runtime. A command reads its flags through Option, returns Usage's exit code when they are
 * wrong, and then builds its scene in an OffscreenRuntime.
 */
#include <cstdio>
#include <optional>

#include "engine/core/resources.h"
#include "engine/physics/physics_world_2d.h"
#include "engine/platform/window.h"
#include "engine/render/sdl_backend.h"
#include "tools/authoring/authoring.h"

namespace slamvik::authoring {

OffscreenRuntime::OffscreenRuntime(int width, int height) {
  engine::Platform::UseDummyDrivers();
  engine::Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
  engine::Resources::AddContentRoot(SLAMVIK_CONTENT_SOURCE_DIR);
  // When no offscreen backend can be made, render stays null, so callers test it before saving a
  // picture.
  if (auto backend = engine::SdlBackend::CreateOffscreen(width, height))
    render = &runtime.AddSystem<engine::RenderSystem>(std::move(backend));
  engine::PhysicsWorld2D::Get();
}

OffscreenRuntime::~OffscreenRuntime() { runtime.Shutdown(); }

std::optional<std::string> Option(const Args& args, const std::string& flag, bool& missing) {
  for (size_t i = 0; i < args.size(); ++i)
    if (args[i] == flag) {
      // A following word that begins with two dashes is the next flag, not a value. The missing
      // mark is set but not cleared here, so one variable can serve several lookups.
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        missing = true;
        return std::nullopt;
      }
      return args[i + 1];
    }
  return std::nullopt;
}

int Usage(const std::string& why) {
  std::fprintf(
      stderr,
      "slamvik-authoring: %s\n"
      "usage: slamvik-authoring capture --clip CLIP.json --target TARGET.json [--fps N] [--cell WxH] --out DIR\n"
      "       slamvik-authoring check-players --out DIR\n"
      "       slamvik-authoring sfx-buttons LAYOUT.json\n"
      "       slamvik-authoring prototype [--frames N] [--screenshot FILE]\n",
      why.c_str());
  return 2;
}

}  // namespace slamvik::authoring
