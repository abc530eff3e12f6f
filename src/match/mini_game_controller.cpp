/*
 * Gives the mini-games their common ground: it fits the camera to the screen's shape, tracks the
 * user's motor and gets a loose ball into that player's hands. A variant calls SetUpMiniGame from
 * its own start, which subscribes to the match's player-pool and ball-spawn events. Pool updates
 * then refresh the motor, while CatchBall starts a routine that retries the grab. The match may be
 * absent or replaced at these points, so the current gameplay controller is fetched and checked on
 * each use.
 */
#include "src/match/mini_game_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/dunk_arm_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_motor.h"
#include "src/presentation/main_ui.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

namespace {
constexpr float CatchRetrySeconds = 0.2f;
constexpr const char* CanvasCameraName = "CanvasCamera";
}  // namespace

void MiniGameController::Awake() {
  // A controller that fails to claim the single place stops here, so it neither touches the camera
  // nor takes the reward sets.
  if (!ClaimInstance()) return;
  if (setAspectRationOnStart) SetAspectRatio();
  ItemCollection* catalogue = ItemCollection::Current();
  goldRewardSet = catalogue->goldenMiniGameRewardSet;
  freeRewardSet = catalogue->freeMiniGameRewardSet;
}

void MiniGameController::OnDestroy() {
  // Every hook goes with the mini-game, the player pool's too: the match outlives it.
  ballSpawnedConnection_ = {};
  playerPoolConnection_ = {};
  ReleaseInstance();
}

// Read from the profile on each call, so a spent shot shows at the next refresh. Without a holder
// or a loaded profile it gives 0, which the panel shows as no shots left.
int MiniGameController::FreeShotsAvailable() const {
  const MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder && holder->ProfileData ? holder->ProfileData->userProfile->freeShotsAvailable : 0;
}

int MiniGameController::GoldenShotsAvailable() const {
  const MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder && holder->ProfileData ? holder->ProfileData->userProfile->goldenShotsAvailable : 0;
}

MainUI* MiniGameController::Hud() {
  GameplayController* gc = GameplayController::Current();
  return gc ? gc->mainUI.get() : nullptr;
}

void MiniGameController::SetUpMiniGame() {
  if (GameplayController* gc = GameplayController::Current()) {
    playerPoolConnection_ = gc->OnPlayerPoolUpdated.Subscribe([this] { GameplayController_PlayerPoolUpdated(); });
    ballSpawnedConnection_ = gc->Del_BallSpawned.Subscribe([this] { GameplayController_OnBallSpawned(); });
  }
  if (GameObject* canvasCamera = GameObject::Find(CanvasCameraName)) {
    canvasCamera->SetActive(true);
    // The canvas is switched to camera rendering only when this object has a canvas and the found
    // object really has a Camera; otherwise its render mode stays as it was.
    if (auto* canvas = GetComponent<ui::Canvas>(); canvas && canvasCamera->GetComponent<Camera>()) {
      canvas->SetRenderMode(ui::RenderMode::ScreenSpaceCamera);
      canvas->SetWorldCamera(canvasCamera->GetComponent<Camera>());
    }
    interfaceCamera = canvasCamera;
  }
}

void MiniGameController::SetAspectRatio() {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Short side over long side, so turning the screen makes no difference. 1080 by 2400 gives 0.45,
  // below the 0.5 split, and is wide; 1080 by 1920 gives about 0.56 and is tall. A screen of zero
  // size counts as square, which avoids dividing by zero.
  float ratio = std::max(w, h) > 0 ? std::min(w, h) / std::max(w, h) : 1.0f;
  wideAspectRatio = ratio < aspectRatioSplit;
  if (canvasScaler) canvasScaler->SetMatchWidthOrHeight(wideAspectRatio ? 1.0f : 0.0f);
  camera = Camera::main();
  if (camera) camera->SetFieldOfView(wideAspectRatio ? wideFov.x : tallFov.x);
}

// Looks only at the first child of the first team member, and leaves pm unchanged when it finds no
// motor there. CatchBall searches deeper and clears pm when it finds none.
void MiniGameController::SetPlayerMotor() {
  GameplayController* gc = GameplayController::Current();
  if (!gc || gc->_playableTeamGoList.empty()) return;
  GameObject* first = gc->_playableTeamGoList.front();
  if (!first || first->transform().childCount() == 0) return;
  if (auto* motor = first->transform().GetChild(0)->gameObject().GetComponent<PlayerMotor>()) pm = motor;
}

void MiniGameController::CatchBall() {
  GameplayController* gc = GameplayController::Current();
  if (!gc || gc->_playableTeamGoList.empty()) return;
  GameObject* first = gc->_playableTeamGoList.front();
  pm = first ? first->GetComponentInChildren<PlayerMotor>() : nullptr;
  if (!pm || !gc->ballRef) return;
  // Ends an earlier catch first, so two routines never try for the ball together and the new one
  // starts with a full count of tries.
  StopRoutine(catchRoutine_);
  catchRoutine_ = StartRoutine(CatchBallRoutine());
}

Routine MiniGameController::CatchBallRoutine() {
  // The counter grows by one frame step per 0.2 s wait: about 12 s of tries at 60 frames a
  // second before it gives up on a grab that keeps failing.
  float counter = 0;
  for (;;) {
    GameplayController* gc = GameplayController::Current();
    BasketBallController* ball = gc ? gc->ballRef.get() : nullptr;
    // Checked before each wait, so the routine ends as soon as somebody owns the ball, and a
    // successful grab is noticed on the next pass.
    if (!ball || ball->Owner || counter >= 1 || !pm) co_return;
    counter += catchFrameStep ? catchFrameStep() : Time::deltaTime();
    co_await WaitForSeconds{CatchRetrySeconds};
    // The match may have ended during the wait. The old pointer is compared with the current
    // controller before it is used, and the ball is fetched again because a new one may have been
    // spawned.
    ball = gc && GameplayController::Current() == gc ? gc->ballRef.get() : nullptr;
    if (ball && !ball->Owner && pm && pm->dunkArmController) pm->dunkArmController->GrabBall(ball);
  }
}

}  // namespace slamvik
