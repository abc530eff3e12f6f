#pragma once
// Base of the mini-game controllers, one per match scene, on the template the match places:
// the camera set-up for the screen's shape, the user's player motor, hooks on the match's
// player pool and ball spawns, a routine that makes the user's player catch a new ball, and
// the shoot-out's shot counters. The match starts it at kick-off (StartGame).

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace engine {
class Camera;
class GameObject;
namespace ui {
class CanvasScaler;
}
}  // namespace engine

namespace slamvik {

class Bundle;
class MiniGame;
class MiniGamePanel;
class MainUI;
class PlayerMotor;

class MiniGameController : public SingleInstance<MiniGameController> {
 public:
  std::shared_ptr<MiniGame> miniGame;  // authored; nothing reads it
  Ref<MiniGamePanel> panelController;
  Ref<GameObject> interfaceCamera;  // the scene's "CanvasCamera", switched with the panel
  Ref<Camera> camera;
  Ref<ui::CanvasScaler> canvasScaler;
  float aspectRatioSplit = 0.5f;  // short side over long side below which a screen is wide
  bool wideAspectRatio = false;
  Vector2 wideFov{40, 30}, tallFov{40, 30};  // x is the field of view
  bool setAspectRationOnStart = false;
  Ref<PlayerMotor> pm;
  int currentPosition = 0;
  int CurrentPosition() const { return currentPosition; }
  std::shared_ptr<Bundle> goldRewardSet, freeRewardSet;  // as they were at creation
  bool isGoldenShot = false;
  int FreeShotsAvailable() const;
  int GoldenShotsAvailable() const;
  // The frame step the catch routine counts by; the frame's scaled step unless a test sets it.
  std::function<float()> catchFrameStep;

  void Awake() override;
  void OnDestroy() override;

  virtual void GameplayController_PlayerPoolUpdated() { SetPlayerMotor(); }
  virtual void GameplayController_OnBallSpawned() {}
  // The match calls it when the mini-game's play begins.
  virtual void StartGame() {}

  void SetAspectRatio();
  void SetPlayerMotor();
  void CatchBall();

 protected:
  // The scene-start set-up every variant runs from its own Start: the match's player-pool
  // and ball-spawn hooks, and the interface camera when the scene has one.
  void SetUpMiniGame();
  // The match's display, when the scene has one.
  static MainUI* Hud();

 private:
  Routine CatchBallRoutine();

  ScopedConnection playerPoolConnection_;
  ScopedConnection ballSpawnedConnection_;
  RoutineHandle catchRoutine_;
};

}  // namespace slamvik
