// A gallery page stepped frame by frame, drawn through the null backend: 50 carousel cards in
// a scroll view and 100 reward particles, once with the carousel's snapping and scaling and a
// burst whose 100 particles are all in flight (drawn to their destination and circling it, so
// every frame moves all of them), once as the same objects without those components (the
// particles standing still). Prints the ratio; the goal is at most 1.25.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/render/null_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/shell/ui/carousels.h"
#include "src/shell/ui/magnetic_particle_controller.h"

namespace {

using namespace slamvik;

constexpr int Cards = 50;
constexpr int Particles = 100;
constexpr float CardPitch = 300;  // canvas units between cards
constexpr float ViewWidth = 1200;
constexpr float FrameSeconds = 1.0f / 60;
constexpr int WarmFrames = 120;  // the burst spawns one particle a frame

// The smallest concrete carousel: it gives the base controller its list of items and ignores
// selection, so the timed cost comes from the base class rather than from page code.
class BenchCarousel final : public MinimalScrollViewController {
 public:
  // Takes the direct children of the scroll content in order, so ListObjects[i] is the i-th card
  // the page made. It reads scrollRect, which must be assigned before this runs.
  void AssignContent() override {
    for (Transform* child : scrollRect->content()->transform().children())
      ListObjects.emplace_back(&child->gameObject());
  }
  void onFocusChanged(int index) override { focus = index; }
  void onItemSelected() override {}
  int focus = 0;
};

// Leaves the anchors and pivot as Create set them. Callers that need others set them afterwards
// and then set the position again, since it is measured from the anchors to the pivot.
ui::RectTransform& Box(const std::string& name, Transform& parent, Vector2 pos, Vector2 size) {
  auto& rt = ui::RectTransform::Create(name, &parent);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return rt;
}

// Both variants of the page instantiate this same template, so the baseline draws the same kind of
// object. Each particle carries its own canvas with overridden sorting.
std::shared_ptr<const Template> ParticleTemplate() {
  return std::make_shared<Template>("Particle", [](GameObject& root) {
    root.AddComponent<ui::RectTransform>()->SetSizeDelta({36, 36});
    root.AddComponent<ui::Canvas>()->SetOverrideSorting(true);
    root.AddComponent<ui::Image>()->SetColor(Color(1, 0.8f, 0.2f, 1));
  });
}

// The page: a canvas, a scroll view of 50 cards, and 100 particles with or without their
// components.
struct Page {
  explicit Page(bool withWidgets) {
    // The clock source and the random seed are shared state, set anew by each page so that both
    // variants start from the same conditions.
    Clock::SetSource(std::make_shared<ManualClock>());
    Random::InitState(7);
    runtime = std::make_unique<Runtime>();
    Screen::SetSize(1280, 720);
    runtime->AddSystem<RenderSystem>(std::make_unique<NullBackend>(PixelSize{1280, 720}));
    auto* root = GameObject::Create("Page");
    root->AddComponent<ui::Canvas>();
    root->AddComponent<ui::CanvasScaler>();
    auto& view = Box("Carousel", root->transform(), {0, 150}, {ViewWidth, 240});
    // The view stays inactive until the cards exist and the carousel's fields are assigned, so
    // activation finds the whole setup in place.
    view.gameObject().SetActive(false);
    view.gameObject().AddComponent<ui::Image>();
    auto* scroll = view.gameObject().AddComponent<ui::ScrollRect>();
    scroll->SetVertical(false);
    // 1200 + 300 * 49 = 15900. The last card is centred at 600 + 300 * 49 = 15300, which leaves
    // 600, half a view, on its far side, so it can be scrolled to the middle just like the first.
    float width = ViewWidth + CardPitch * (Cards - 1);
    auto& content = Box("Content", view.transform(), {0, 0}, {width, 240});
    content.SetAnchors({0, 0.5f}, {0, 0.5f});
    content.SetPivot({0, 0.5f});
    content.SetAnchoredPosition({0, 0});
    scroll->SetContent(&content);
    for (int i = 0; i < Cards; ++i) {
      auto& card = Box("Card", content.transform(), {0, 0}, {240, 200});
      card.SetAnchors({0, 0.5f}, {0, 0.5f});
      // Measured from the content's left edge: card 0 is centred at 600, the middle of the 1200
      // wide view, card 1 at 900, and so on.
      card.SetAnchoredPosition({ViewWidth / 2 + CardPitch * i, 0});
      card.gameObject().AddComponent<ui::Image>()->SetColor(Color(0.3f, 0.6f, 0.9f, 1));
    }
    if (withWidgets) {
      auto* carousel = view.gameObject().AddComponent<BenchCarousel>();
      carousel->scrollRect = scroll;
      // These must agree with the layout above: the same content width, and an offset equal to the
      // centre of card 0.
      carousel->ContentWidth = width;
      carousel->startoffset = ViewWidth / 2;
      carousel->LargeScale = 1;
      carousel->ScaleMultiplyer = 0;
    }
    view.gameObject().SetActive(true);
    auto& origin = Box("Origin", root->transform(), {-500, -200}, {100, 100});
    auto& destination = Box("Coins", root->transform(), {500, 250}, {80, 80});
    auto& holder = Box("Magnet", root->transform(), {0, 0}, {10, 10});
    auto particle = ParticleTemplate();
    if (withWidgets) {
      // Inactive for the same reason as the view: the template, pool size and default burst
      // settings have to be assigned before the controller wakes.
      holder.gameObject().SetActive(false);
      magnet = holder.gameObject().AddComponent<MagneticParticleController>();
      magnet->particlePrefab = particle;
      magnet->initialPoolAmount = Particles;
      magnet->defaultAmount = Particles;
      magnet->defaultSpawnDelay = 0;
      // Pulled from the start and never arriving: the whole burst stays in flight.
      magnet->explodeForce = 300;
      magnet->explodeDamping = 0;
      magnet->explodeEndStrength = 1000;
      magnet->attractForce = 600;
      magnet->disableDistance = 0;
      magnet->defaultOrigin = &origin.gameObject();
      magnet->defaultDestination = &destination.gameObject();
      holder.gameObject().SetActive(true);
    } else {
      // The baseline keeps the same number of particle objects under the same parent, spread over
      // a 1000 by 500 area, but nothing moves them.
      for (int i = 0; i < Particles; ++i) {
        GameObject* p = Instantiate(*particle, &holder.transform());
        p->transform().SetLocalPosition({Random::Range(-500.0f, 500.0f), Random::Range(-250.0f, 250.0f), 0});
      }
    }
    // Comes after activation and after the defaults are set, since the burst takes its origin,
    // destination and amount from them.
    if (magnet) magnet->StartBurstDefault();
    // Runs inside the constructor, before the timed loop begins. With one spawn a frame, 100
    // frames release the whole burst and 20 more let it settle.
    for (int i = 0; i < WarmFrames; ++i) runtime->Frame(FrameSeconds);
  }
  ~Page() {
    // The runtime goes first, so its teardown still runs with the manual clock installed; only
    // then is the clock source reset.
    runtime.reset();
    Clock::SetSource(nullptr);
  }
  void Step() { runtime->Frame(FrameSeconds); }
  std::unique_ptr<Runtime> runtime;
  // Not owned: the component belongs to its game object. Stays null in the baseline page.
  MagneticParticleController* magnet = nullptr;
};

void BM_PageWithCarouselAndBurst(benchmark::State& state) {
  Page page(true);
  for (auto _ : state) page.Step();
  // Read once the timed loop has ended, so it adds nothing to the measurement.
  state.counters["inFlight"] = static_cast<double>(page.magnet->particles.size());
}

// Still has the cards, the scroll view and the particle objects; only the carousel and the
// particle controller are left out, so the ratio isolates their cost.
void BM_PageWithoutTheWidgets(benchmark::State& state) {
  Page page(false);
  for (auto _ : state) page.Step();
}

// The strings in main look results up by these function names, so a rename has to be made in both
// places.
BENCHMARK(BM_PageWithCarouselAndBurst)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PageWithoutTheWidgets)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Switched off before the runs so that log output does not count towards the frame times.
  engine::Log::SetEnabled(false);
  slamvik::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  using slamvik::bench::RatioReporter;
  double with = RatioReporter::Of(reporter.seconds, "BM_PageWithCarouselAndBurst");
  double without = RatioReporter::Of(reporter.seconds, "BM_PageWithoutTheWidgets");
  // Prints nothing unless both times are positive, which also guards the division. For example,
  // 500 against 400 gives 1.25, just within the goal.
  if (with > 0 && without > 0)
    std::printf(
        "\nui_widgets_bench: page with a 50-card carousel and a 100-particle burst / the same page without "
        "them = %.2f (goal: at most 1.25)\n",
        with / without);
  benchmark::Shutdown();
  return 0;
}
