/*
 * Installs the developer screens: tester panels in the menu and match scenes, and three
 * development scenes of their own. RegisterDeveloperTools is the entry, and it names the
 * behaviours first because layouts find their components by those names when they are built later.
 * A development scene comes up in two stages: its builder makes the camera and the screen at once,
 * then leaves the court and actors to a DevSceneSetup object, which makes them in its Start. The
 * screen's component is carried to the second stage in a Ref and tested there before it is filled.
 */
#include "src/shell/dev/developer_tools.h"

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_layout.h"
#include "src/lockerroom/team_view.h"
#include "src/match/ball_spawner.h"
#include "src/match/basket_template_builder.h"
#include "src/match/court_art.h"
#include "src/match/match_physics.h"
#include "src/match/match_scenes.h"
#include "src/match/player_controller.h"
#include "src/match/player_look_rig.h"
#include "src/match/player_rig.h"
#include "src/online/matchmaking_manager.h"
#include "src/profile/item_collection.h"
#include "src/profile/level.h"
#include "src/profile/user_team.h"
#include "src/shell/dev/console_output.h"
#include "src/shell/dev/debug_panel.h"
#include "src/shell/dev/debug_panel_controller.h"
#include "src/shell/dev/dev_buttons.h"
#include "src/shell/dev/game_simulator.h"
#include "src/shell/dev/matchmaking_test.h"
#include "src/shell/dev/stress_test.h"
#include "src/shell/dev/test_scene_thrower.h"
#include "src/shell/dev/testing_input_controller.h"
#include "src/shell/scene_names.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

namespace {
// PlaceTesterPanel finds the menu's canvas by this name alone, so the two must change together.
constexpr const char* MenuCanvasName = "MenuCanvas";
// The baskets of the throw test stand where a one-a-side match puts them.
constexpr float ThrowTestBasketX = 12;
// The matchmaking preview's teams, either side of the centre, world units.
constexpr float PreviewTeamX = 5, PreviewTeamY = -2.5f, PreviewPlayerSpacing = 2.2f;

// Builds a development scene's world after the scene's own build, so the services it makes on
// first use (sprites, catalogue) wake and load at once.
class DevSceneSetup final : public Component {
 public:
  std::function<void()> build;
  void Start() override {
    if (build) build();
  }
};

// The function is assigned after AddComponent returns, which is why DevSceneSetup runs it from
// Start and not from Awake.
void SetUpWhenAwake(std::function<void()> build) {
  GameObject::Create("DevSceneSetup")->AddComponent<DevSceneSetup>()->build = std::move(build);
}

// Returns null after logging when the layout cannot be built. The scene builders carry on without
// the screen, so the court still appears.
GameObject* BuildScreen(const char* sceneName, Transform* parent = nullptr) {
  std::string path = std::string("UI/Debug/") + sceneName;
  GameObject* screen = ui::UiLayout::Build(path, parent);
  if (!screen) Log::Error("The developer tools have no " + path);
  return screen;
}

// The camera of every development scene.
void BuildDevCamera() {
  ApplyMatchPhysics();
  CreateCourtCamera();
}

// The first court, its pictures, floor and walls. Made outside the scene's build, the sprite
// and catalogue services wake (and load) as they are made.
void BuildDevCourt() {
  // Called for its effect: the service is made here, before the court's pictures are attached.
  SpriteManager::Current();
  CourtArt::EnsureSortingLayers();
  const auto& courts = ItemCollection::Current()->Levels;
  if (!courts.empty() && courts.front())
    CourtArt::AttachCourtPictures(GameObject::Create("Court")->transform(), courts.front()->ShortCode);
  CreateCourtFloor();
  CreateCourtEndWalls(ThrowTestBasketX);
}

GameObject* PlaceBasket(bool right) {
  auto basket = Resources::LoadTemplate(BasketTemplateBuilder::BasketTemplatePath(NetType::Simple));
  if (!basket) return nullptr;
  const float x = right ? ThrowTestBasketX : -ThrowTestBasketX;
  // The two baskets are turned a quarter turn in opposite directions about y, so they mirror each
  // other across the centre.
  return Instantiate(*basket, Vector3{x, CourtFloorTop, 0}, Quaternion::Euler(0, right ? -90.0f : 90.0f, 0));
}

// The basket's own position stands in when it has no child named Rim, and no basket at all gives
// the origin.
Vector2 RimOf(GameObject* basket) {
  if (!basket) return {};
  Transform* rim = basket->transform().Find("Rim");
  Vector3 p = (rim ? *rim : basket->transform()).position();
  return {p.x, p.y};
}

void BuildThrowTest(Scene&) {
  BuildDevCamera();
  GameObject* screen = BuildScreen(DevThrowTestScene);
  Ref<TestSceneThrower> thrower = screen ? screen->GetComponent<TestSceneThrower>() : nullptr;
  // Captured by value as a Ref, since the function runs after this builder has returned and its
  // locals are gone.
  SetUpWhenAwake([thrower] {
    BuildDevCourt();
    GameObject* left = PlaceBasket(false);
    GameObject* right = PlaceBasket(true);
    GameObject* ball = nullptr;
    if (auto t = Resources::LoadTemplate(BallSpawner::BallTemplatePath))
      ball = Instantiate(*t, Vector3{0, CourtFloorTop + 2, 0}, Quaternion::identity());
    if (!thrower) return;
    // A missing template or controller leaves the thrower's ball null; the net targets are filled
    // all the same.
    thrower->ball = ball ? ball->GetComponent<BasketBallController>() : nullptr;
    thrower->leftNetTarget = RimOf(left);
    thrower->rightNetTarget = RimOf(right);
  });
}

// A random catalogue player's look in the scene's team kit.
void DressActor(GameObject& actor, UserTeam& kit) {
  // An empty catalogue leaves the actor as its template made it, and avoids indexing into nothing.
  const auto& players = ItemCollection::Current()->Players;
  if (players.empty()) return;
  const auto& player = players[static_cast<size_t>(Random::Range(0, static_cast<int>(players.size())))];
  DrawMatchLook(actor, player, &kit, 0);
}

// The keyboard's player beside the spawner's computer players.
void PlaceKeyboardPlayer(GameplayDebugStressTest* spawner) {
  // Comes before the early return, so the scene has its court even without a spawner or an actor
  // template.
  BuildDevCourt();
  auto actor = Resources::LoadTemplate(PlayerTemplatePath);
  // The keyboard's player, with the grounded light on its body.
  if (!spawner || !actor) return;
  // The kit is drawn once and held by the function, so the actors dressed through it wear the same
  // team's kit while each gets a random player's look. It is stored on the spawner and used below
  // for the keyboard's player too.
  spawner->dressActor = [kit = UserTeam::CreateRandomUserTeam()](GameObject& a) { DressActor(a, *kit); };
  GameObject* player = Instantiate(*actor, Vector3{-3, spawner->yPos, 0}, Quaternion::identity());
  spawner->dressActor(*player);
  spawner->SetupPlayerActor(*player);
  player->AddComponent<TestingInputController>();
  auto* motor = player->GetComponentInChildren<PlayerMotor>();
  // An actor without a motor still stands in the scene, only without the grounded light.
  if (!motor) return;
  auto* light = motor->gameObject().AddComponent<GroundTest>();
  light->playerMotor = motor;
  light->mySpriteRenderer = motor->gameObject().GetComponentInChildren<SpriteRenderer>();
}

void BuildStressTest(Scene&) {
  BuildDevCamera();
  GameObject* screen = BuildScreen(DevStressTestScene);
  Ref<GameplayDebugStressTest> spawner = screen ? screen->GetComponent<GameplayDebugStressTest>() : nullptr;
  SetUpWhenAwake([spawner] { PlaceKeyboardPlayer(spawner.get()); });
}

// Builds a team root with one holder for each slot and returns its view, already awake. The sign
// of x picks the side, and a team right of the centre is drawn flipped.
TeamView* PlaceTeamView(const char* name, float x) {
  // Woken once its holders are set: a team view fills its empty holders as it wakes.
  GameObject* root = GameObject::Create(name);
  // Inactive while it is put together, so the view does not wake on AddComponent; SetActive(true)
  // at the end wakes it with its holders and positions in place.
  root->SetActive(false);
  root->transform().SetPosition({x, PreviewTeamY, 0});
  auto* view = root->AddComponent<TeamView>();
  view->drawFlipped = x > 0;
  GameObject* holders[TeamView::SlotCount];
  for (int k = 0; k < TeamView::SlotCount; ++k) {
    holders[k] = GameObject::Create("P" + std::to_string(k + 1), &root->transform());
    // Slot 1 is the middle one: the offsets are -2.2, 0 and 2.2, which puts the left team's
    // holders at x -7.2, -5 and -2.8.
    holders[k]->transform().SetLocalPosition({(k - 1) * PreviewPlayerSpacing, 0, 0});
  }
  view->p1 = holders[0];
  view->p2 = holders[1];
  view->p3 = holders[2];
  // The slots stay where they stand whatever the team size.
  view->p1Positions = TeamView::Positions(TeamView::SlotCount, {-PreviewPlayerSpacing, 0});
  // These offsets repeat the holders' local ones above and must change with them.
  view->p2Positions = TeamView::Positions(TeamView::SlotCount, {0, 0});
  view->p3Positions = TeamView::Positions(TeamView::SlotCount, {PreviewPlayerSpacing, 0});
  root->SetActive(true);
  return view;
}

void BuildMatchmakingTest(Scene&) {
  BuildDevCamera();
  GameObject* screen = BuildScreen(DevMatchmakingScene);
  Ref<MatchmakingTest> preview = screen ? screen->GetComponent<MatchmakingTest>() : nullptr;
  SetUpWhenAwake([preview] {
    BuildDevCourt();
    // The opponent search the matched team draws its players from.
    GameObject::Create("MatchmakingManager")->AddComponent<MatchmakingManager>();
    // The court and the matchmaking manager are made even without the preview; only the teams need
    // it.
    if (!preview) return;
    preview->leftTeam = PlaceTeamView("LeftTeam", -PreviewTeamX);
    preview->rightTeam = PlaceTeamView("RightTeam", PreviewTeamX);
  });
}

// The tester panel over the main menu's screens.
void PlaceTesterPanel(Scene& scene) {
  for (GameObject* root : scene.GetRootGameObjects())
    if (root->name() == MenuCanvasName) {
      if (!ui::UiLayout::Build(TesterPanelLayout, &root->transform()))
        Log::Error(std::string("The menu has no ") + TesterPanelLayout);
      // Ends at the first canvas found, whether or not the panel could be built, so the error
      // below means only that the canvas is missing.
      return;
    }
  Log::Error("The tester panel finds no MenuCanvas in the menu scene");
}

// Built without a parent, unlike the tester panel, which hangs under the menu's canvas.
void PlaceGameSimulator(Scene&) {
  if (!ui::UiLayout::Build(GameSimulatorLayout)) Log::Error(std::string("The match has no ") + GameSimulatorLayout);
}
}  // namespace

// The strings are the names the layouts use, so renaming a class here must leave its string as the
// layouts have it.
void RegisterDeveloperToolTypes() {
  ui::UiLayout::RegisterBehaviour<DebugPanelController>("DebugPanelController");
  ui::UiLayout::RegisterBehaviour<DebugPanel>("DebugPanel");
  ui::UiLayout::RegisterBehaviour<SimpleResetButton>("SimpleResetButton");
  ui::UiLayout::RegisterBehaviour<DebugDunkPack>("DebugDunkPack");
  ui::UiLayout::RegisterBehaviour<GameSimulator>("GameSimulator");
  ui::UiLayout::RegisterBehaviour<ConsoleOutput>("ConsoleOutput");
  ui::UiLayout::RegisterBehaviour<TestSceneThrower>("TestSceneThrower");
  ui::UiLayout::RegisterBehaviour<GameplayDebugStressTest>("GameplayDebugStressTest");
  ui::UiLayout::RegisterBehaviour<MatchmakingTest>("MatchmakingTest");
}

void RegisterDeveloperTools() {
  RegisterDeveloperToolTypes();
  // The menu and match scenes have builders elsewhere and only gain a step here, while the
  // development scenes below are registered whole.
  SceneManager::AddBuildStep(MenuSceneName, PlaceTesterPanel);
  SceneManager::AddBuildStep(GameSceneName, PlaceGameSimulator);
  SceneManager::Register(DevThrowTestScene, -1, BuildThrowTest);
  SceneManager::Register(DevStressTestScene, -1, BuildStressTest);
  SceneManager::Register(DevMatchmakingScene, -1, BuildMatchmakingTest);
}

}  // namespace slamvik
