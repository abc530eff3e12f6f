// A frame of 400 projected, rotated, alpha-blended 64x64 sprites (about a 3v3 match) drawn
// by SDL's software renderer into a 1280x720 picture: through our drawing context (renderers,
// camera projection, sorting, backend) and as the same bare SDL calls. Prints the ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_backend.h"
#include "engine/render/sprite_renderer.h"

namespace {

using namespace engine;

constexpr int Width = 1280, Height = 720, Count = 400;

std::shared_ptr<Sprite> Ball() {
  Image img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      float dx = x - 31.5f, dy = y - 31.5f;
      float a = Mathf::Clamp01((31.5f - std::sqrt(dx * dx + dy * dy)) / 3.0f);
      img.Set(x, y, Rgba8{240, static_cast<uint8_t>(100 + x), 36, static_cast<uint8_t>(a * 255)});
    }
  return Sprite::FromTexture(std::make_shared<Texture>(std::move(img), "Ball"), "Ball");
}

// A perspective match camera and 400 sprites spread over the court at several depths.
struct Scene {
  Runtime runtime;
  RenderSystem* render = nullptr;
  Scene() {
    Random::InitState(7);
    render = &runtime.AddSystem<RenderSystem>(SdlBackend::CreateOffscreen(Width, Height));
    auto* camGo = GameObject::Create("Camera");
    camGo->transform().SetPosition({0, 1, -14});
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetFieldOfView(36);
    auto sprite = Ball();
    for (int i = 0; i < Count; ++i) {
      auto* go = GameObject::Create("Sprite");
      go->transform().SetPosition({Random::Range(-7.0f, 7.0f), Random::Range(-3.0f, 4.0f), Random::Range(-2.0f, 3.0f)});
      go->transform().SetEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
      auto* sr = go->AddComponent<SpriteRenderer>();
      sr->SetSprite(sprite);
      sr->SetSortingOrder(Random::Range(0, 20));
    }
    runtime.Frame(1.0f / 60);
  }
};

void BM_DrawingContext(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) scene.render->RenderFrame();
  state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_DrawingContext)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5);

void BM_BareSdl(benchmark::State& state) {
  // The same picture: take the copies our context made once, then replay them bare.
  Scene scene;
  auto* backend = scene.render->backendAs<SdlBackend>();
  SDL_Renderer* r = backend->renderer();
  struct Copy {
    SDL_FRect dst;
    double angle;
  };
  std::vector<Copy> copies;
  {
    DrawQueue q;
    CameraView view = Camera::allCameras().front()->View();
    for (Renderer* rd : Renderer::registry()) rd->Submit(q, view);
    q.Finish();
    for (auto& req : q.requests())
      copies.push_back({{req.fit.center.x - req.fit.size.x / 2, req.fit.center.y - req.fit.size.y / 2, req.fit.size.x,
                         req.fit.size.y},
                        req.fit.angle});
  }
  auto sprite = Ball();
  SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
  SDL_UpdateTexture(tex, nullptr, sprite->texture()->pixels().pixels().data(), 64 * 4);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  const SDL_Rect src{0, 0, 64, 64};
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 48, 77, 120, 255);
    SDL_RenderClear(r);
    for (const Copy& c : copies) SDL_RenderCopyExF(r, tex, &src, &c.dst, c.angle, nullptr, SDL_FLIP_NONE);
    SDL_RenderFlush(r);
  }
  SDL_DestroyTexture(tex);
  state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_BareSdl)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5);

// Keeps the fastest repetition of each benchmark: on a shared machine the slow ones measure
// the neighbours, not the code.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      auto [it, fresh] = best.emplace(run.run_name.function_name, run.GetAdjustedRealTime());
      if (!fresh) it->second = std::min(it->second, run.GetAdjustedRealTime());
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> best;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto ours = reporter.best.find("BM_DrawingContext");
  auto bare = reporter.best.find("BM_BareSdl");
  if (ours != reporter.best.end() && bare != reporter.best.end() && bare->second > 0)
    std::printf("ratio drawing context / bare SDL (fastest of each): %.3f (goal: at most 1.3)\n",
                ours->second / bare->second);
  benchmark::Shutdown();
  return 0;
}
