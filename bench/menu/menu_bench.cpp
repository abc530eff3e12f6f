// The pack-opening popup's summary of ten cards, drawn frame after frame through the null
// backend with every effect of an elite pack on (embers, sparks, electricity on its epic
// cards), against the same sprites and texts at the same places and sizes drawn bare on a plain
// canvas, with none of the popup's components, layout groups or effects' motion. Prints
// the ratio; the goal is at most 2.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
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
#include "engine/render/null_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/sdk/reward_ads.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/lockerroom/lockerroom_layout_types.h"
#include "src/menu/chest_controller.h"
#include "src/menu/menu_layout_behaviours.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_chest.h"

namespace {

using namespace slamvik;

constexpr int Cards = 10;
// Every frame, settling or timed, advances by this same step.
constexpr float FrameSeconds = 1.0f / 60;
constexpr int SettleFrames = 120;  // the summary's layout and the effects' fades settle

// Where a drawn graphic of the summary stood: its centre (pixels), its own size (canvas units)
// and the scale it was drawn at (pixels per unit).
struct Place {
  Vector2 centre, size;
  float scale = 1;
};
struct DrawnSprite {
  Place place;
  std::shared_ptr<const Sprite> sprite;
  Color color;
  ui::Image::Type type;
  Vector4 border;
};
struct DrawnText {
  Place place;
  std::string text;
  int fontSize;
  ui::FontStyle style;
  TextAnchor alignment;
  Color color;
};
// Filled by SummaryPage and read by BarePage, so the summary benchmark has to run first. They hold
// copies and shared sprites rather than pointers to components, because the page they came from is
// gone by the time they are used.
std::vector<DrawnSprite> g_sprites;
std::vector<DrawnText> g_texts;

// Drawn: enabled, shown, not fully transparent.
bool Drawn(const ui::Graphic& g) { return g.enabled() && g.gameObject().activeInHierarchy() && g.color().a > 0; }

// Takes opposite corners for the extent. A rectangle 200 units wide whose corners lie at x = 100
// and x = 400 has its centre at 250 and a scale of 300 / 200 = 1.5. Only the width decides the
// scale, and a zero width falls back to 1 instead of dividing by it.
Place PlaceOf(GameObject& go) {
  ui::RectTransform& rt = ui::RectTransform::Of(go);
  Vector3 corners[4];
  rt.GetWorldCorners(corners);
  const Vector2 min(corners[0].x, corners[0].y), max(corners[2].x, corners[2].y);
  const Vector2 size = rt.rect().size();
  return {(min + max) * 0.5f, size, size.x > 0 ? (max.x - min.x) / size.x : 1};
}

// A plain rectangle at that place on the bare page.
ui::RectTransform& PlaceOn(GameObject& root, const Place& p, float canvasScale) {
  auto& rt = ui::RectTransform::Create("Drawn", &root.transform());
  // Both anchors sit in the parent's lower left corner, so a recorded pixel position only needs
  // dividing by the canvas scale.
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetAnchoredPosition(p.centre / canvasScale);
  rt.SetSizeDelta(p.size);
  // The canvas multiplies its scale back in, so it is divided out here: a graphic drawn at 1.5
  // pixels per unit on a canvas of scale 2 gets a local scale of 0.75.
  const float s = p.scale / canvasScale;
  rt.transform().SetLocalScale(Vector3(s, s, 1));
  return rt;
}

// Both pages start from here, so they share the screen size, the random seed and a manual clock.
// The clock is in place before the runtime is made; whoever calls this must put the source back,
// as the pages' destructors do.
std::unique_ptr<Runtime> NewRuntime() {
  Clock::SetSource(std::make_shared<ManualClock>());
  Random::InitState(7);
  auto runtime = std::make_unique<Runtime>();
  Screen::SetSize(1280, 720);
  runtime->AddSystem<RenderSystem>(std::make_unique<NullBackend>(PixelSize{1280, 720}));
  return runtime;
}

GameObject* RootCanvas() {
  auto* root = GameObject::Create("Canvas");
  root->AddComponent<ui::Canvas>();
  root->AddComponent<ui::CanvasScaler>();
  return root;
}

// Ten rewards of an elite pack: items of every kind (the epic ones get their electricity),
// coins and cash.
std::vector<Reward> TenRewards() {
  ItemCollection& c = *ItemCollection::Current();
  std::vector<Reward> list;
  // Adds at most the first record that is not null, and stops at Cards - 2 = 8 items to keep two
  // places for the currencies.
  auto add = [&](ItemType kind, const auto& records) {
    for (const auto& r : records)
      if (list.size() < Cards - 2 && r) {
        list.emplace_back(kind, r, 1, 0);
        break;
      }
  };
  // Two rounds of four kinds make the eight items. The at calls need at least two records of each
  // kind and throw otherwise.
  for (int round = 0; round < 2; ++round) {
    add(ItemType::Jersey, std::vector{c.Jerseys.at(round)});
    add(ItemType::Pants, std::vector{c.Pants.at(round)});
    add(ItemType::Boots, std::vector{c.Boots.at(round)});
    add(ItemType::Emblem, std::vector{c.Emblems.at(round)});
  }
  list.emplace_back(ItemType::Coins, 500);
  list.emplace_back(ItemType::Gems, 30);
  return list;
}

// Brings the popup all the way to its finished summary in the constructor, so the benchmark loop
// measures only the steady state, and leaves the graphics recorded for BarePage.
struct SummaryPage {
  SummaryPage() {
    // The process id keeps runs going on at the same time out of each other's profile.
    const auto dataDir = std::filesystem::temp_directory_path() / ("slamvik-menu-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    Application::SetPersistentDataPath(dataDir.string());
    Resources::ClearContentRoots();
    Resources::AddContentRoot(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content");
    Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
    runtime = NewRuntime();
    // The layout types are registered before the layout that is built from them.
    RegisterMenuLayoutBehaviours();
    RegisterLockerRoomLayoutTypes();
    engine::RewardAds::Current().SetLoadSucceeds(false);  // ten cards, no advert card
    GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    GameObject* root = RootCanvas();
    ui::UiLayout::Build(ChestController::LayoutPath, &root->transform());
    // Read only after the build, which is what brings the controller into being.
    popup = ChestController::Current();
    runtime->Frame(FrameSeconds);
    popup->ShowPackPopup(TenRewards(), 3, 3, nullptr, false, true);
    // Waits at most 600 frames, ten simulated seconds, for the rewards to appear; the limit keeps
    // a popup that never gets there from hanging the benchmark.
    for (int i = 0; i < 60 * 10 && !popup->showingRewards; ++i) runtime->Frame(FrameSeconds);
    // One press per frame turns over the remaining cards, for at most 3600 frames, a simulated
    // minute.
    for (int i = 0; i < 60 * 60 && popup->cardsLeft > 0; ++i) {
      popup->PanelPressed();
      runtime->Frame(FrameSeconds);
    }
    for (int i = 0; i < SettleFrames; ++i) runtime->Frame(FrameSeconds);
    // Recorded last, once things have settled, so the places are those of the finished summary and
    // not of cards still on their way.
    RecordSprites(*root);
  }
  ~SummaryPage() {
    // The runtime is torn down by hand so that its objects go while the manual clock is still the
    // source; left to the member's own destruction, it would outlive the clock's removal.
    runtime.reset();
    Clock::SetSource(nullptr);
  }
  // Clears first, because the benchmark library may call the function several times while it looks
  // for an iteration count, and each call builds a new page that records again.
  void RecordSprites(GameObject& root) {
    g_sprites.clear();
    g_texts.clear();
    for (ui::Image* image : root.GetComponentsInChildren<ui::Image>())
      if (Drawn(*image))
        g_sprites.push_back(
            {PlaceOf(image->gameObject()), image->sprite(), image->color(), image->type(), image->sliceBorder()});
    // Texts are kept apart from the images, so the order between the two kinds is not preserved.
    // The size taken is the one in use, not the one asked for.
    for (ui::Text* text : root.GetComponentsInChildren<ui::Text>())
      if (Drawn(*text))
        g_texts.push_back({PlaceOf(text->gameObject()), text->text(), text->fontSizeUsed(), text->fontStyle(),
                           text->alignment(), text->color()});
  }
  std::unique_ptr<Runtime> runtime;
  ChestController* popup = nullptr;
};

// The recorded sprites at their places on a plain canvas, nothing else.
struct BarePage {
  // Needs the lists that SummaryPage recorded; with empty lists it would draw an empty canvas.
  BarePage() {
    runtime = NewRuntime();
    GameObject* root = RootCanvas();
    // Gives the canvas scaler a frame to act before the scale factor is read.
    runtime->Frame(FrameSeconds);
    const float scale = root->GetComponent<ui::Canvas>()->scaleFactor();
    for (const DrawnSprite& d : g_sprites) {
      auto* image = PlaceOn(*root, d.place, scale).gameObject().AddComponent<ui::Image>();
      image->SetSprite(d.sprite);
      image->SetColor(d.color);
      image->SetType(d.type);
      image->SetSliceBorder(d.border);
      image->SetRaycastTarget(false);
    }
    for (const DrawnText& d : g_texts) {
      auto* text = PlaceOn(*root, d.place, scale).gameObject().AddComponent<ui::Text>();
      text->SetText(d.text);
      text->SetFontSize(d.fontSize);
      text->SetFontStyle(d.style);
      text->SetAlignment(d.alignment);
      text->SetColor(d.color);
      text->SetRaycastTarget(false);
    }
    // Gets the new graphics' first frame out of the way before timing starts.
    runtime->Frame(FrameSeconds);
  }
  ~BarePage() {
    runtime.reset();
    Clock::SetSource(nullptr);
  }
  std::unique_ptr<Runtime> runtime;
};

// Times whole frames, updates included, so the cost of the popup's components and moving effects
// counts as well as the drawing.
void BM_SummaryWithEffects(benchmark::State& state) {
  SummaryPage page;
  for (auto _ : state) page.runtime->Frame(FrameSeconds);
  state.counters["cards"] = static_cast<double>(page.popup->cards.size());
  state.counters["sprites"] = static_cast<double>(g_sprites.size());
  state.counters["texts"] = static_cast<double>(g_texts.size());
}

void BM_SameSpritesBare(benchmark::State& state) {
  BarePage page;
  for (auto _ : state) page.runtime->Frame(FrameSeconds);
  state.counters["sprites"] = static_cast<double>(g_sprites.size());
  state.counters["texts"] = static_cast<double>(g_texts.size());
}

// The order of registration matters: the first benchmark records what the second one draws.
BENCHMARK(BM_SummaryWithEffects)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_SameSpritesBare)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  engine::Log::SetEnabled(false);
  slamvik::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  using slamvik::bench::RatioReporter;
  double with = RatioReporter::Of(reporter.seconds, "BM_SummaryWithEffects");
  double bare = RatioReporter::Of(reporter.seconds, "BM_SameSpritesBare");
  if (with > 0 && bare > 0)
    std::printf(
        "\nmenu_bench: the pack popup's 10-card summary with its effects / its sprites drawn bare = %.2f "
        "(goal: at most 2)\n",
        with / bare);
  benchmark::Shutdown();
  return 0;
}
