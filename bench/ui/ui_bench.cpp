// The main menu, and the court select with its six court cards, each built from its parsed
// layouts beside the same tree made in code: objects, rectangles, images, texts, buttons with
// their calls, the panels' animators and behaviours.
// The layout is read once (as the game reads it); what a build adds over code is walking the
// compiled tree and binding the parts by path. The goal is at most 1.3 times the code.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/ui/court_select_in_code.h"
#include "bench/ui/pack_slots_in_code.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_sheet.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/competitions/tier_menu_controller.h"
#include "src/menu/beta_menu_controller.h"
#include "src/menu/launch_minigame.h"
#include "src/menu/main_menu_controller.h"
#include "src/menu/menu_layout_behaviours.h"
#include "src/menu/mini_menu_controller.h"

namespace {

using namespace slamvik;
namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The main menu placed under a root carrying the menu controller its buttons call.
constexpr const char* BenchLayout = R"({"name": "Bench", "root": {"name": "Root",
  "components": [{"type": "MiniMenuController"}],
  "children": [{"name": "mainmenu", "layout": "UI/Menu/MainMenu"}]}})";

// The court select placed under a root, as the menu scene places it.
constexpr const char* BenchCourtSelectLayout = R"({"name": "BenchCourts", "root": {"name": "Root",
  "children": [{"name": "tiermenu", "layout": "UI/Menu/TierMenu"}]}})";
// Both court benchmarks make this many cards, so changing it keeps the comparison fair but gives
// times that cannot be set against earlier ones.
constexpr int CourtCards = 6;

// The art of the hand-made menu, found once by the fixture. The timed code then shares these
// pointers and does no lookup of its own.
struct Sprites {
  std::shared_ptr<const engine::Sprite> blue, orange, green, gift;
  std::shared_ptr<engine::AnimatorController> panel;
  bench::PackSlotsArt packSlots;
};

// Without anchors given, the position counts from the parent's centre. With anchors {0, 0} to {1,
// 1} the size is a difference from the parent's, so {0, -8} means as wide as the parent and 8
// shorter.
ui::RectTransform& Node(const char* name, GameObject& parent, Vector2 pos, Vector2 size,
                        Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f},
                        Vector2 pivot = {0.5f, 0.5f}) {
  auto& rt = ui::RectTransform::Create(name, &parent.transform());
  rt.SetAnchorMin(anchorMin);
  rt.SetAnchorMax(anchorMax);
  rt.SetPivot(pivot);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return rt;
}

ui::Text& Label(GameObject& go, const char* text, int size, Color color, engine::TextAnchor align, bool bold) {
  auto* t = go.AddComponent<ui::Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(align);
  // Texts lie over the faces of buttons; as raycast targets they could take the click meant for
  // the button.
  t->SetRaycastTarget(false);
  if (bold) t->SetFontStyle(ui::FontStyle::Bold);
  return *t;
}

// Makes the face and the button but attaches no call; the caller does that through the returned
// button. A null label gives a button without text.
ui::Button& ButtonNode(GameObject& parent, const char* name, const char* label, Vector2 pos, Vector2 size,
                       const std::shared_ptr<const engine::Sprite>& sprite, int font) {
  auto& rt = Node(name, parent, pos, size);
  auto* image = rt.gameObject().AddComponent<ui::Image>();
  image->SetSprite(sprite);
  image->SetType(ui::Image::Type::Sliced);
  // The outer 24 on each side keep their size when the sprite is sliced, so one sprite serves
  // buttons from 420 by 100 to 600 by 150.
  image->SetSliceBorder({24, 24, 24, 24});
  auto* button = rt.gameObject().AddComponent<ui::Button>();
  if (label) {
    // The label is 8 shorter than the face and raised by 4, so the whole gap is at the bottom: on
    // a button 150 high it covers 8 to 150.
    auto& l = Node("Label", rt.gameObject(), {0, 4}, {0, -8}, {0, 0}, {1, 1});
    Label(l.gameObject(), label, font, Color::white(), engine::TextAnchor::MiddleCenter, true);
  }
  return *button;
}

// The same tree as the layout, made in code.
GameObject* MakeInCode(const Sprites& s) {
  Runtime& runtime = Runtime::Current();
  GameObject* root = GameObject::Create("Root");
  runtime.BeginBuild(root);
  ui::RectTransform::Of(*root);
  // The menu controller sits on the root, above the panel, just as the bench layout places it. The
  // buttons inside the panel call up to it.
  auto* menu = root->AddComponent<MiniMenuController>();
  GameObject& main = ui::RectTransform::Create("mainmenu", &root->transform()).gameObject();
  main.AddComponent<ui::CanvasGroup>()->SetAlpha(0);
  main.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(s.panel);
  auto* beta = main.AddComponent<Beta_MenuController>();
  auto* buttons = main.AddComponent<MainMenuController>();
  main.AddComponent<LaunchMinigame>();
  const Color white = Color::white();
  Label(Node("Title", main, {0, 250}, {1400, 200}).gameObject(), "SLAMVIK", 150, Color(1, 0.82f, 0.25f, 1),
        engine::TextAnchor::MiddleCenter, true);
  Label(Node("Tagline", main, {0, 140}, {1400, 60}).gameObject(), "CARTOON STREET BASKETBALL", 40, white,
        engine::TextAnchor::MiddleCenter, false);
  // Listeners hold this reference instead of the bare pointer and test it, so a click after the
  // controller is gone does nothing.
  Ref<MiniMenuController> target(menu);
  // Makes a listener that opens the menu with the given alias. The alias is captured as a pointer
  // and not copied, so it must outlive the button; the string literals passed below do.
  auto show = [target](const char* alias) {
    return [target, alias] {
      if (target) target->ShowMenu(alias);
    };
  };
  // Hands a connection to the menu controller. Capturing the bare pointer is fine here because the
  // helper is used only while this function runs.
  auto own = [menu](engine::Connection c) { menu->Own(engine::ScopedConnection(std::move(c))); };
  ui::Button& single = ButtonNode(main, "SinglePlayerButton", "SINGLE PLAYER", {-330, -20}, {600, 150}, s.blue, 44);
  own(single.onClick.AddListener(show("gamemodemenu")));
  ui::Button& multi = ButtonNode(main, "MultiplayerButton", "MULTIPLAYER", {330, -20}, {600, 150}, s.orange, 44);
  Ref<Beta_MenuController> betaRef(beta);
  // This click goes to Beta_MenuController and not to the menu controller, so that component owns
  // the connection.
  beta->Own(engine::ScopedConnection(multi.onClick.AddListener([betaRef] {
    if (betaRef) betaRef->BTN_QuickPlay();
  })));
  ui::Button& locker = ButtonNode(main, "LockerRoomButton", "LOCKER ROOM", {-330, -200}, {600, 130}, s.green, 40);
  own(locker.onClick.AddListener(show("equipment")));
  ui::Button& shop = ButtonNode(main, "ShopButton", "SHOP", {330, -200}, {600, 130}, s.green, 40);
  own(shop.onClick.AddListener(show("store")));
  ButtonNode(main, "SeasonPassButton", "SEASON PASS", {0, -350}, {420, 100}, s.blue, 34);
  // Anchored to the bottom left corner with a centred pivot: 130 wide with its centre at 110, it
  // leaves 110 - 65 = 45 to either edge.
  auto& gift = Node("DailyGiftButton", main, {110, 110}, {130, 130}, {0, 0}, {0, 0});
  auto* giftImage = gift.gameObject().AddComponent<ui::Image>();
  giftImage->SetSprite(s.gift);
  giftImage->SetPreserveAspect(true);
  gift.gameObject().AddComponent<ui::Button>();
  // Built by hand because ButtonNode takes no anchors. From the bottom right corner it spans 50 to
  // 350 leftwards and 50 to 150 upwards.
  auto& coins = Node("CoinsButton", main, {-200, 100}, {300, 100}, {1, 0}, {1, 0});
  auto* coinsImage = coins.gameObject().AddComponent<ui::Image>();
  coinsImage->SetSprite(s.green);
  coinsImage->SetType(ui::Image::Type::Sliced);
  coinsImage->SetSliceBorder({24, 24, 24, 24});
  own(coins.gameObject().AddComponent<ui::Button>()->onClick.AddListener(show("store")));
  Label(Node("Label", coins.gameObject(), {0, 0}, {0, 0}, {0, 0}, {1, 1}).gameObject(), "+ COINS", 40, white,
        engine::TextAnchor::MiddleCenter, true);
  const Color pale(0.87f, 0.9f, 0.96f, 1), dim(0.69f, 0.75f, 0.87f, 1);
  auto& login = Label(Node("LoginStatus", main, {0, -450}, {800, 50}).gameObject(), "Logging in...", 32, pale,
                      engine::TextAnchor::MiddleCenter, false);
  auto& connection = Label(Node("ConnectionStatus", main, {0, -490}, {800, 40}).gameObject(), "", 28, pale,
                           engine::TextAnchor::MiddleCenter, false);
  // The pivot is the corner as well as the anchor, so {20, 12} is the distance of the text's own
  // corner from the screen panel's. The version text mirrors this on the right.
  auto& user = Label(Node("UserId", main, {20, 12}, {400, 36}, {0, 0}, {0, 0}, {0, 0}).gameObject(), "", 26, dim,
                     engine::TextAnchor::LowerLeft, false);
  auto& version = Label(Node("Version", main, {-20, 12}, {400, 36}, {1, 0}, {1, 0}, {1, 0}).gameObject(), "", 26, dim,
                        engine::TextAnchor::LowerRight, false);
  // Made inside this build, since the pack slots open none themselves.
  bench::MakePackSlotsInCode(s.packSlots, main);
  // The panel is left inactive, and at zero alpha from its canvas group above. The controllers'
  // fields can still be set, as they are plain assignments through pointers already at hand.
  main.SetActive(false);
  beta->versionLabel = &version;
  beta->userId = &user;
  buttons->dailyGiftButton = &gift.gameObject();
  buttons->singlePlayerButton = &single.gameObject();
  buttons->multiplayerButton = &multi.gameObject();
  buttons->lockerRoomButton = &locker.gameObject();
  buttons->shopButton = &shop.gameObject();
  buttons->coinsButton = &coins.gameObject();
  buttons->loginStatus = &login;
  buttons->connectionStatus = &connection;
  runtime.EndBuild(root);
  return root;
}

// Prepares everything the benchmarks share, so that reading and parsing stay out of the timed
// loops. The order counts: content roots first, then the runtime, then the behaviours the layouts
// name by type, then the layouts and the art. A layout that fails to load is reported on stderr
// and the setup goes on.
struct Fixture {
  Fixture() {
    engine::Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
    engine::Resources::AddContentRoot(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content");
    runtime = std::make_unique<engine::Runtime>();
    RegisterMenuLayoutBehaviours();
    // The name given here is the key by which the benchmark asks Build for the layout later.
    if (!ui::UiLayout::LoadText("Bench/MainMenu", BenchLayout))
      std::fprintf(stderr, "ui_bench: the layout did not load\n");
    sprites.blue = engine::SpriteSheets::Find("Art/SpriteSheets/MenuUI", "ButtonBlue");
    sprites.orange = engine::SpriteSheets::Find("Art/SpriteSheets/MenuUI", "Button");
    sprites.green = engine::SpriteSheets::Find("Art/SpriteSheets/MenuUI", "ButtonGreen");
    sprites.gift = engine::SpriteSheets::Find("Art/SpriteSheets/MenuUI", "IconGift");
    sprites.panel = engine::AnimatorController::Load("Animations/UI/MenuPanel");
    sprites.packSlots = bench::PackSlotsArt::Load();
    if (!ui::UiLayout::LoadText("Bench/CourtSelect", BenchCourtSelectLayout))
      std::fprintf(stderr, "ui_bench: the court select layout did not load\n");
    cardTemplate = ui::UiLayout::Load("UI/Cards/TierCard");
    if (!cardTemplate) std::fprintf(stderr, "ui_bench: the court card layout did not load\n");
    courtArt = bench::CourtSelectArt::Load();
  }
  // Declared first and so destroyed last: the sprites, the template and the court art are released
  // while the runtime still exists.
  std::unique_ptr<engine::Runtime> runtime;
  Sprites sprites;
  std::shared_ptr<const engine::Template> cardTemplate;
  bench::CourtSelectArt courtArt;
};

// Benchmark functions receive only their state, so the fixture reaches them through this pointer.
// It is set in main for the length of the run and does not own the fixture.
Fixture* g_fixture = nullptr;

// The tree is destroyed inside the timed loop, at once, so trees do not pile up between
// iterations. The time therefore covers building and tearing down, here and in the benchmark made
// in code.
void BM_MainMenuFromLayout(benchmark::State& state) {
  for (auto _ : state) {
    GameObject* built = ui::UiLayout::Build("Bench/MainMenu");
    benchmark::DoNotOptimize(built);
    engine::DestroyImmediate(built);
  }
}

void BM_MainMenuInCode(benchmark::State& state) {
  for (auto _ : state) {
    GameObject* built = MakeInCode(g_fixture->sprites);
    benchmark::DoNotOptimize(built);
    engine::DestroyImmediate(built);
  }
}

void BM_CourtSelectFromLayout(benchmark::State& state) {
  for (auto _ : state) {
    GameObject* built = ui::UiLayout::Build("Bench/CourtSelect");
    // The panel is built inactive, so the search needs `true` to look into inactive objects.
    TierMenuController* tiers = built->GetComponentInChildren<TierMenuController>(true);
    // The cards hang under the panel's container, so destroying the root below removes them too.
    for (int k = 0; k < CourtCards; ++k)
      benchmark::DoNotOptimize(engine::Instantiate(*g_fixture->cardTemplate, &tiers->levelContainer->transform()));
    engine::DestroyImmediate(built);
  }
}

// Finds the controller by the same search as the layout side, so that cost falls on both sides of
// the ratio.
void BM_CourtSelectInCode(benchmark::State& state) {
  for (auto _ : state) {
    GameObject* built = bench::MakeCourtSelectInCode(g_fixture->courtArt);
    TierMenuController* tiers = built->GetComponentInChildren<TierMenuController>(true);
    for (int k = 0; k < CourtCards; ++k)
      benchmark::DoNotOptimize(bench::MakeTierCardInCode(g_fixture->courtArt, tiers->levelContainer->transform()));
    engine::DestroyImmediate(built);
  }
}

// The machine is shared: the medians of several runs are compared.
BENCHMARK(BM_MainMenuFromLayout)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(7);
BENCHMARK(BM_MainMenuInCode)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(7);
// The repetitions are needed for more than steadiness: without them the library reports no median,
// and main would have no ratio to print.
BENCHMARK(BM_CourtSelectFromLayout)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(7);
BENCHMARK(BM_CourtSelectInCode)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(7);

// Prints as the usual console reporter does and keeps the medians on the way, so main can divide
// them once the run is over.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  // The key is the bare function name, without the suffixes for minimum time and repetitions. The
  // times are in the benchmark's own unit, microseconds for all four, so they can be divided
  // directly.
  std::map<std::string, double> medians;  // per iteration, by benchmark
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        medians[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Logging is switched off before the fixture loads anything; the fixture's own messages go
  // straight to stderr and still appear.
  engine::Log::SetEnabled(false);
  Fixture fixture;
  g_fixture = &fixture;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Looking up a benchmark that did not run, for instance because of a filter, yields 0. The
  // checks below then skip the line instead of dividing by it. Medians of 130 and 100 would print
  // 1.30, just at the goal.
  double layout = reporter.medians["BM_MainMenuFromLayout"];
  double code = reporter.medians["BM_MainMenuInCode"];
  if (layout > 0 && code > 0)
    std::printf("\nui_bench: the main menu from its layout / made in code = %.2f (goal: at most 1.30)\n",
                layout / code);
  double courtsLayout = reporter.medians["BM_CourtSelectFromLayout"];
  double courtsCode = reporter.medians["BM_CourtSelectInCode"];
  if (courtsLayout > 0 && courtsCode > 0)
    std::printf("ui_bench: the court select and its %d cards from layouts / made in code = %.2f (goal: at most 1.30)\n",
                CourtCards, courtsLayout / courtsCode);
  // Cleared before the fixture goes out of scope, so the pointer does not outlive it.
  g_fixture = nullptr;
  benchmark::Shutdown();
  // The goal is printed but not enforced: the exit code is 0 whatever the ratios are.
  return 0;
}
