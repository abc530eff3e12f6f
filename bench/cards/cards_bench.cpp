// A 1280x720 frame of 30 player cards built from their layouts (backs, glows, faces drawn layer
// by layer, names, ratings, training bars, prices), drawn by SDL's software renderer through
// our drawing context, against the same sprites and label textures drawn by bare
// SDL_RenderCopyEx calls in the same order. The bare calls are what one frame of ours handed
// the backend, taken once through the null backend. Prints the ratio; the goal is at most 1.3.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/render/null_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sdl_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"
#include "src/lockerroom/lockerroom_layout_types.h"
#include "src/lockerroom/player_item_card_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"

namespace {

using namespace slamvik;

constexpr int Width = 1280, Height = 720;
constexpr int Columns = 10, Rows = 3;
// The grid gives each card a cell of 1280 / 10 = 128 by 720 / 3 = 240 pixels.
constexpr float CardScale = 0.5f;

// The path is worked out once, on the first call, so the profile set-up and the clean-up in main
// name the same directory.
const std::filesystem::path& DataDir() {
  static const auto dir = std::filesystem::temp_directory_path() / "slamvik-cards-bench";
  return dir;
}

// A runtime at 1280x720 holding 30 drawn player cards, every third owned, on the given backend;
// each starts from a fresh profile, so both sides show the same cards.
struct CardsFrame {
  // The old data is wiped and the random seed fixed before the runtime exists, so nothing created
  // in it can read an earlier run's profile. The holder must have had its frame before the players
  // are read below.
  explicit CardsFrame(std::unique_ptr<engine::RenderBackend> backend) {
    std::filesystem::remove_all(DataDir());
    std::filesystem::create_directories(DataDir());
    engine::Application::SetPersistentDataPath(DataDir().string());
    engine::Random::InitState(7);
    runtime = std::make_unique<engine::Runtime>();
    render = &runtime->AddSystem<engine::RenderSystem>(std::move(backend));
    engine::Screen::SetSize(Width, Height);
    engine::ui::UiLayout::Forget();
    RegisterLockerRoomLayoutTypes();
    auto* holder = engine::GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    engine::GameObject* go = engine::GameObject::Create("Canvas");
    go->AddComponent<engine::ui::Canvas>();
    auto* scaler = go->AddComponent<engine::ui::CanvasScaler>();
    scaler->SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
    // The reference equals the screen size, so the canvas scale comes to 1 and the pitches below,
    // worked out in pixels, can be used as canvas units.
    scaler->SetReferenceResolution({static_cast<float>(Width), static_cast<float>(Height)});
    runtime->Frame(1.0f / 60);  // the holder loads its profile
    const auto& players = ItemCollection::Current()->Players;
    std::vector<PlayerItemCardController*> cards;
    for (int k = 0; k < Columns * Rows; ++k) {
      engine::GameObject* card = engine::ui::UiLayout::Build("UI/Cards/PlayerCard", &go->transform());
      if (!card) {
        std::fprintf(stderr, "cards_bench: UI/Cards/PlayerCard did not build\n");
        continue;
      }
      auto* rt = card->GetComponent<engine::ui::RectTransform>();
      const float pitchX = static_cast<float>(Width) / Columns, pitchY = static_cast<float>(Height) / Rows;
      // Offsets are centred on zero, with y growing upwards. Card 0 lands at (0.5 * 128 - 640, 360
      // - 0.5 * 240) = (-576, 240); card 29, in column 9 and row 2, at (576, -240).
      rt->SetAnchoredPosition({(static_cast<float>(k % Columns) + 0.5f) * pitchX - Width / 2.0f,
                               Height / 2.0f - (static_cast<float>(k / Columns) + 0.5f) * pitchY});
      card->transform().SetLocalScale({CardScale, CardScale, 1});
      auto* controller = card->GetComponent<PlayerItemCardController>();
      // Wraps round when the collection holds fewer than 30 players; an empty collection would
      // make this a remainder by zero, so at least one player is required.
      const auto& player = players[static_cast<size_t>(k) % players.size()];
      // Cards 0, 3, 6 and 9 get quantities 1, 4, 3 and 2, so the owned cards do not all show the
      // same count.
      if (k % 3 == 0) holder->AddPlayerQuantity(player, 1 + k % 4);
      controller->item = player;
      cards.push_back(controller);
    }
    // The cards have lived through one frame before Draw is called on them, and their items are
    // already set. Three more frames follow, so the timed part does not start on the frame that
    // first shows the drawn content.
    runtime->Frame(1.0f / 60);
    for (auto* c : cards) c->Draw();
    for (int f = 0; f < 3; ++f) runtime->Frame(1.0f / 60);
  }
  std::unique_ptr<engine::Runtime> runtime;
  // Borrowed from the runtime, which owns the system; valid only as long as the runtime is.
  engine::RenderSystem* render = nullptr;
};

// Building the cards stays outside the timed loop. Each iteration calls RenderFrame alone, not
// Runtime::Frame, so component updates are not part of the figure.
void BM_CardsFromLayouts(benchmark::State& state) {
  CardsFrame frame(engine::SdlBackend::CreateOffscreen(Width, Height));
  for (auto _ : state) frame.render->RenderFrame();
}

// The requests one frame of ours hands the backend, in order.
std::vector<engine::DrawRequest> OneFrameOfRequests() {
  // The raw pointer is taken before the move, because ownership of the backend passes into the
  // frame's runtime. The request list is read while the frame is still alive, and the returned
  // vector is complete before the frame is destroyed.
  auto backend = std::make_unique<engine::NullBackend>(engine::PixelSize{Width, Height});
  engine::NullBackend* record = backend.get();
  CardsFrame frame(std::move(backend));
  frame.render->RenderFrame();
  return record->requests();
}

// Filtering, texture uploads and conversion to SDL's types are all done before the loop, which
// leaves the timed part with a clear, the tints, the copies and a flush.
void BM_BareSdl(benchmark::State& state) {
  const std::vector<engine::DrawRequest> requests = OneFrameOfRequests();
  auto target = engine::SdlBackend::CreateOffscreen(Width, Height);
  SDL_Renderer* r = target->renderer();
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_FRect dst;
    double angle;
    SDL_RendererFlip flip;
    SDL_Color colour;
  };
  // Keyed by address, which is sound because the requests hold on to their textures until the
  // function returns.
  std::unordered_map<const engine::Texture*, SDL_Texture*> uploaded;
  std::vector<Copy> copies;
  for (const engine::DrawRequest& q : requests) {
    // What draws nothing is left out, as our backend leaves it out.
    if (q.kind != engine::DrawKind::Quad || !q.texture || q.texture->isRenderTarget() || q.color.a <= 0) continue;
    // A reference into the map: the slot is null on the first sight of a texture, and assigning to
    // it below records the upload, so each texture is created once however many requests use it.
    SDL_Texture*& tex = uploaded[q.texture.get()];
    if (!tex) {
      const engine::Image& pixels = q.texture->pixels();
      tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width(), pixels.height());
      // The last argument is the length of a row in bytes, at four bytes per RGBA pixel.
      SDL_UpdateTexture(tex, nullptr, pixels.pixels().data(), pixels.width() * 4);
    }
    SDL_SetTextureBlendMode(tex, q.blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // Clamps first, so an out-of-range tint cannot wrap round in the byte: 1.2 becomes 255, and
    // 0.5 becomes 127.5, rounded to 128.
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    // The request gives a centre and a size, while SDL wants the top left corner: centre (100, 50)
    // with size 40 by 20 gives (80, 40).
    copies.push_back(
        {tex,
         {static_cast<int>(std::lround(q.source.x)), static_cast<int>(std::lround(q.source.y)),
          static_cast<int>(std::lround(q.source.width)), static_cast<int>(std::lround(q.source.height))},
         {q.fit.center.x - q.fit.size.x / 2, q.fit.center.y - q.fit.size.y / 2, q.fit.size.x, q.fit.size.y},
         q.fit.angle,
         q.fit.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
         {channel(q.color.r), channel(q.color.g), channel(q.color.b), channel(q.color.a)}});
  }
  // The gap between the two counters is the number of requests left out above.
  state.counters["copies"] = static_cast<double>(copies.size());
  state.counters["requests"] = static_cast<double>(requests.size());
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Copy& c : copies) {
      // Tint and alpha are state of the texture, not arguments of the copy, and one texture can
      // serve several copies, so both are set again each time.
      SDL_SetTextureColorMod(c.texture, c.colour.r, c.colour.g, c.colour.b);
      SDL_SetTextureAlphaMod(c.texture, c.colour.a);
      // With a null centre SDL turns the sprite about the middle of its destination, which suits
      // the centre-based placement.
      SDL_RenderCopyExF(r, c.texture, &c.source, &c.dst, c.angle, nullptr, c.flip);
    }
    // SDL may queue its drawing commands; flushing makes the work happen inside the iteration that
    // is timed.
    SDL_RenderFlush(r);
  }
  // The textures belong to the target's renderer, so they go before the target leaves scope.
  for (auto& [_, tex] : uploaded) SDL_DestroyTexture(tex);
}

BENCHMARK(BM_CardsFromLayouts)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_BareSdl)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  engine::Log::SetEnabled(false);
  engine::Resources::AddContentRoot(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content");
  engine::Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double ours = bench::RatioReporter::Of(reporter.cpuSeconds, "BM_CardsFromLayouts"),
               bare = bench::RatioReporter::Of(reporter.cpuSeconds, "BM_BareSdl");
  // A ratio needs both sides, so a run narrowed to one of the benchmarks prints none.
  if (ours > 0 && bare > 0)
    std::printf("\ncards_bench: 30 player cards from their layouts / bare SDL copies = %.2f (goal: at most 1.30)\n",
                ours / bare);
  benchmark::Shutdown();
  std::filesystem::remove_all(DataDir());
  return 0;
}
