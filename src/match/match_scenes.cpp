/*
 * Builds the match scene and the courts' own scenes as code-made object trees. RegisterGameScene
 * hands the scene manager a builder for the match, and RegisterCourtScene hands it one per court,
 * so nothing is created until a scene is loaded. The match builder makes the display and banners
 * first, then wires them into the gameplay controller that drives play. Court builders make only
 * the floor, pictures and dressing. A shared set of court codes tells court scenes apart from
 * other registered scenes.
 */
#include "src/match/match_scenes.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/debugview/physics_debug_view.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_layout.h"
#include "src/competitions/in_game_ui_controller.h"
#include "src/competitions/match_end_info.h"
#include "src/match/actor_spawner.h"
#include "src/match/ball_spawner.h"
#include "src/match/basket_template_builder.h"
#include "src/match/camera_controller.h"
#include "src/match/court_art.h"
#include "src/match/delayed_game_setup.h"
#include "src/match/floor_spawner.h"
#include "src/match/gameplay_controller.h"
#include "src/match/level_starter.h"
#include "src/match/match_physics.h"
#include "src/match/mini_game_layout_types.h"
#include "src/match/net_spawner.h"
#include "src/match/player_rig.h"
#include "src/match/scene_flow_catalogue.h"
#include "src/match/team_ai_controller.h"
#include "src/match/ui_player_controller.h"
#include "src/presentation/coin_marker_controller.h"
#include "src/presentation/commentator_controller.h"
#include "src/presentation/gameplay_particle_controller.h"
#include "src/presentation/main_ui.h"
#include "src/presentation/match_end_animator.h"
#include "src/presentation/pip_camera_controller.h"
#include "src/presentation/presentation_layout_types.h"
#include "src/profile/level.h"
#include "src/shell/game_settings.h"
#include "src/shell/scene_transition_builder.h"

namespace slamvik {

namespace {
// The stored game type that makes the match scene build the pack popup; with another type
// packPopupGO is left as it was.
constexpr int MiniGameType = 3;
constexpr const char* MiniGamePackPopupLayout = "UI/Popups/PackPopup";

// A function-local static, so the set exists from the first call whatever the initialisation order
// of other globals. The transparent comparator lets IsCourtScene look up a string_view without
// building a string.
std::set<std::string, std::less<>>& CourtScenes() {
  static std::set<std::string, std::less<>> names;
  return names;
}

// The match camera, on the court's centre line. The physics is drawn over the match as lines
// only in development builds, and only when asked for.
void AddMatchCamera() {
  Camera* camera = CreateCourtCamera();
  GameObject* cam = &camera->gameObject();
  if (PhysicsDebugRequested()) cam->AddComponent<PhysicsDebugView>();
  cam->AddComponent<CameraController>()->cam = camera;
}

// The head-up display from its layout; a broken layout leaves a bare one, so the match still
// runs (without its display) rather than not at all.
MainUI* BuildMatchHud() {
  GameObject* hud = ui::UiLayout::Build(MainUI::LayoutPath);
  if (MainUI* mainUI = hud ? hud->GetComponent<MainUI>() : nullptr) return mainUI;
  Log::Error(Log::Text("The match display \"", MainUI::LayoutPath, "\" could not be built; the match shows none"));
  return GameObject::Create("MainUI")->AddComponent<MainUI>();
}

// Mini-games grant their prizes through the pack popup, placed over the display; it is
// switched on by the match controller, and it is the menu's layout, found by its path.
GameObject* BuildMiniGamePackPopup(MainUI& hud) {
  GameObject* popup = ui::UiLayout::Build(MiniGamePackPopupLayout, &hud.transform());
  if (!popup) {
    Log::Error(
        Log::Text("The pack popup \"", MiniGamePackPopupLayout, "\" could not be built; mini-games grant nothing"));
    return nullptr;
  }
  popup->SetActive(false);
  return popup;
}

// The won and lost banners from their layout; a broken layout leaves a bare animator, which
// still opens the end panel on time.
MatchEndAnimator* BuildMatchBanners() {
  GameObject* banners = ui::UiLayout::Build(MatchEndAnimator::LayoutPath);
  if (auto* animator = banners ? banners->GetComponent<MatchEndAnimator>() : nullptr) return animator;
  Log::Error(Log::Text("The match banners \"", MatchEndAnimator::LayoutPath, "\" could not be built; none is shown"));
  return GameObject::Create("MatchEndAnimator")->AddComponent<MatchEndAnimator>();
}

// The order matters. The display and banners come before the controller because their pointers are
// handed to it, and the display is also the popup's parent. BuildMatchHud falls back to a bare
// object, which is why mainUI can be dereferenced at the end without a check.
void BuildGameScene(Scene&) {
  // Comes first so that the world and its layer settings are in place before a spawner can add a
  // collider or a body.
  ApplyMatchPhysics();
  BuildSceneTransition();
  AddMatchCamera();
  MainUI* mainUI = BuildMatchHud();
  MatchEndAnimator* banner = BuildMatchBanners();
  // What the post-match screens read: the score, the court and the pack this match brings.
  GameObject::Create("MatchEndInfo")->AddComponent<MatchEndInfo>();

  GameObject* controllerObject = GameObject::Create("GameplayController");
  controllerObject->AddComponent<BallSpawner>();
  controllerObject->AddComponent<ActorSpawner>();
  controllerObject->AddComponent<NetSpawner>();
  controllerObject->AddComponent<FloorSpawner>();
  controllerObject->AddComponent<TeamAIController>();
  auto* particles = controllerObject->AddComponent<GameplayParticleController>();
  // Added after the spawners, the team AI and the particles, so these siblings are already on the
  // object when the controller is created.
  auto* gc = controllerObject->AddComponent<GameplayController>();
  gc->mainUI = mainUI;
  gc->matchEndAnimator = banner;
  gc->particleController = particles;
  gc->leftCoinMarker =
      GameObject::Create("LeftCoinMarker", &controllerObject->transform())->AddComponent<CoinMarkerController>();
  gc->rightCoinMarker =
      GameObject::Create("RightCoinMarker", &controllerObject->transform())->AddComponent<CoinMarkerController>();

  GameObject::Create("UIPlayerController")->AddComponent<UIPlayerController>();

  auto* setup = GameObject::Create("DelayedGameSetup")->AddComponent<DelayedGameSetup>();
  // The set-up and the controller point at each other, so both links are made here, once both
  // objects exist.
  setup->gcRef = gc;
  gc->startupController = setup;

  GameObject::Create("LevelStarter")->AddComponent<LevelStarter>();
  GameObject::Create("InGameUIController")->AddComponent<InGameUIController>();
  AddMatchCommentator();
  AddMatchPiPCamera();
  // The game type is read while the scene is being built, so it must be stored before the load
  // begins. Changing it during a match adds no popup.
  if (GameSettings::Current()->GetInt(GameSettings::GameTypeKey) == MiniGameType)
    gc->packPopupGO = BuildMiniGamePackPopup(*mainUI);
}
}  // namespace

// The build check comes first, so a release build ignores the variable altogether. Only the exact
// text "1" turns the view on: an unset variable, "0" or "true" leaves it off.
bool PhysicsDebugRequested() {
  if (!Application::isDevelopmentBuild()) return false;
  const char* value = std::getenv(PhysicsDebugVariable);
  return value && std::string_view(value) == "1";
}

// The layout types are registered before the scene, because its builder loads layouts that may
// name them. The templates need only be there before the spawners place something, which cannot
// happen until the scene is built.
void RegisterGameScene() {
  RegisterPresentationLayoutTypes();
  RegisterMiniGameLayoutTypes();
  SceneManager::Register(GameSceneName, -1, BuildGameScene);
  ConnectSceneFlowToCatalogue();
  // The baskets and the players the scene's spawners place.
  BasketTemplateBuilder::RegisterBasketTemplates();
  RegisterPlayerTemplates();
  BallSpawner::RegisterBallTemplate();
}

Camera* CreateCourtCamera() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition(MatchCameraPosition);
  auto* camera = cam->AddComponent<Camera>();
  // This is the starting value; a mini-game that runs SetAspectRatio puts its own field of view on
  // the main camera.
  camera->SetFieldOfView(36);
  camera->SetBackgroundColor(Color(0.18f, 0.2f, 0.26f));
  return camera;
}

GameObject* CreateCourtFloor(Transform* parent) {
  GameObject* floor = GameObject::Create("Floor", parent);
  floor->SetTag("Ground");
  // A box is placed by its centre, so it goes half a thickness below the top: -3.5 - 2 / 2 = -4.5.
  // The floor then spans -5.5 to -3.5, and a thicker floor grows downwards without moving the
  // surface. Positions are local, so the parent must stand at the origin for CourtFloorTop to hold
  // in world units.
  floor->transform().SetLocalPosition({0, CourtFloorTop - CourtFloorThickness / 2, 0});
  auto* box = floor->AddComponent<BoxCollider2D>();
  box->SetSize({CourtFloorWidth, CourtFloorThickness});
  return floor;
}

// Takes the basket's distance with either sign, since fabs drops it, and mirrors one wall to each
// side of the centre line.
void CreateCourtEndWalls(float basketX, Transform* parent) {
  // Half the thickness is added so that the wall's inner face, not its centre, is 4 behind the
  // basket. For a basket at 20 the centre is 20 + 4 + 0.5 = 24.5 and the inner face is at 24.
  const float x = std::fabs(basketX) + CourtWallBehindBasket + CourtWallThickness / 2;
  for (float side : {-1.0f, 1.0f}) {
    GameObject* wall = GameObject::Create(side < 0 ? "LeftWall" : "RightWall", parent);
    wall->SetTag("Wall");
    // Raised by half its height so its foot meets the floor's top: -3.5 + 40 / 2 = 16.5, which
    // spans -3.5 to 36.5.
    wall->transform().SetLocalPosition({side * x, CourtFloorTop + CourtWallHeight / 2, 0});
    wall->AddComponent<BoxCollider2D>()->SetSize({CourtWallThickness, CourtWallHeight});
  }
}

bool RegisterCourtScene(const Level& court) {
  const std::string& code = court.ShortCode;
  if (!IsValidCourtCode(code)) {
    Log::Error(Log::Text("No court scene can be named '", code, "'"));
    return false;
  }
  // A name already taken by another court is let through, so loading the catalogue again registers
  // the same court a second time. A name taken by a scene that is not a court, such as the menu,
  // is refused before anything changes.
  if (SceneManager::IsRegistered(code) && !IsCourtScene(code)) {
    Log::Error(Log::Text("Court '", code, "' would replace the scene of that name; it gets no scene"));
    return false;
  }
  // The set ignores a repeated code, while the call below still hands over a new builder for it.
  CourtScenes().insert(code);
  // The builder runs at load time, perhaps long after this call, so it captures the code by value
  // and keeps no reference to the Level. Everything it makes hangs under one root named after the
  // court. The dressing is looked up on each load and skipped when there is none.
  SceneManager::Register(code, -1, [code](Scene&) {
    GameObject* root = GameObject::Create(code);
    CreateCourtFloor(&root->transform());
    CourtArt::AttachCourtPictures(root->transform(), code);
    // The court's dressing (crowd, props, birds): nothing the players or the ball touch.
    if (const std::string dressing = CourtDressingPath(code); ui::UiLayout::Exists(dressing))
      ui::UiLayout::Build(dressing, &root->transform());
  });
  return true;
}

std::string CourtDressingPath(std::string_view shortCode) { return "Courts/" + std::string(shortCode); }

// Answers from the courts' own set, so the menu or the match scene gives false even though it is
// registered.
bool IsCourtScene(std::string_view shortCode) { return CourtScenes().count(shortCode) > 0; }

}  // namespace slamvik
