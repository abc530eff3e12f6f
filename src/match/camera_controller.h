#pragma once
// The match camera: moves the perspective camera of the side-view court. It follows the ball
// (half-way towards the user's player when the player indicator gave one), or the basket
// after a basket; eases its position, turns slightly towards the action, zooms in during a
// dunk zoom and shakes. One per match scene, published in CameraController::Current(); a later one
// destroys its object. It sits on the camera's object and moves that object.
//
// The match points it at each new ball (CameraReset, then BallSpawner_OnBallSpawned) and, after
// a basket, starts the shake and the dunk zoom on the basket's hoopAnchor.
//
// Time: position, rotation, field of view and shake move in the physics step, over the fixed
// step length. The field of view moves a share of the way to its goal each step that is
// divided by the time scale, so zooms take the same real time at any game speed. A shake
// loses the real length of the frame each step; the dunk zoom's time runs down by the scaled
// frame time each frame. Distances are world units, angles degrees, times seconds.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "src/match/gameplay_controller.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class CameraController final : public SingleInstance<CameraController> {
 public:
  // The field of view and player-to-basket split of every dunk zoom.
  static constexpr float DunkZoomFieldOfView = 25.0f;
  static constexpr float DunkZoomPlayerNetSplit = 0.5f;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  // Follow this ball (the match calls it at every kick-off, after CameraReset).
  void BallSpawner_OnBallSpawned(GameObject* newBall);
  // Drops the basket anchor and ends a dunk zoom.
  void CameraReset();
  // Zooms on the anchor for a time drawn from dunkZoomDurationMin..dunkZoomDurationMax, then
  // keeps aiming at it until the next CameraReset. Without an anchor the zoom follows the
  // ball. `score` is not used.
  void DoDunkCameraMotion(Transform* netAnchor, int score);
  // Shakes for `shakeTime` seconds at `shakePower` and raises Del_OnScreenShake. Non-finite
  // values are refused with a logged error.
  void DoScreenShake(float shakeTime, float shakePower);
  void OnScreenShake() { Del_OnScreenShake.Raise(); }
  // A shake started by the court's dressing (passing vehicles). It raises Del_OnScreenShake
  // too, but jitters from DecorRandom and only while no match shake runs, so the dressing
  // never changes the match's own random draws.
  void DoDecorScreenShake(float shakeTime, float shakePower);
  void SetShakeScreen(float duration) { shakeDuration = duration; }
  void SetMiniGameCameraAnchorPosition(Vector3 camAnchor) { AnchorPosition = camAnchor; }
  // The user's active player's head (the player indicator sets it); nullptr forgets it.
  void SetPlayerPositionTransform(Transform* playerPosTransform);

  // Whether a screen of that size uses the wide settings: short side over long side below
  // aspectRatioSplit.
  bool IsWideScreen(int width, int height) const;

  Vector3 AnchorPosition;  // rest position: the start position plus the aspect offset
  float actionToCenterLerp = 0.5f;
  float offsetXMod = 0.35f;
  float offsetBallPlayerSplitMod = 0.2f;
  Vector3 _anchorOffset;
  float camMoveTime = 0.6f;
  float cameraLookTime = 0.6f;
  bool moveCamera = true;
  Ref<Camera> cam;  // found on this object when not set
  Ref<GameObject> BallTransform;
  Ref<GameObject> netAnchorTransform;  // the basket during and after a basket
  Ref<GameObject> playerPositionTransform;
  float shakeDuration = 0;  // seconds left; also the shake's strength factor
  float shakeAmount = 0.05f;
  Vector3 Currentpos;  // the smoothed position, before the shake
  float oriFOV = 36;   // the field of view outside a dunk zoom
  float zoomSpd = 1;
  float playerBallSplit = 0.5f;
  float rotateVerticalMod = 0.8f;    // pitch per unit of target height
  float rotateHorizontalMod = 1.5f;  // yaw per unit of target x
  float dunkZoomValue = DunkZoomFieldOfView;
  float dunkZoomSpd = 2;
  bool dunkZoom = false;
  float dunkZoomDurationMin = 1.2f, dunkZoomDurationMax = 2.0f;
  float dunkZoomDuration = 0;
  float playerNetSplit = DunkZoomPlayerNetSplit;
  float ref_RotX = 0, ref_RotY = 0;
  Vector3 ref_CamPosition;
  GameplayController::Delegate_Empty Del_OnScreenShake;
  float aspectRatioSplit = 0.56f;
  float aspectRatio = 0;  // short side over long side, read at start
  Vector3 wideAspectCameraOffset{0, -0.2f, 0.5f};
  Vector3 tallAspectCameraOffset{0, 0, 0};
  float wideAspectFOV = 34;
  float tallAspectFOV = 36;

 private:
  void UpdatePosition(float step);
  void UpdateRotation(float step);
  void UpdateFieldOfView(float step);
  void UpdateShake();

  float decorShakeDuration_ = 0, decorShakeAmount_ = 0;
  bool shaken_ = false;  // the camera stands off Currentpos because of a shake
};

}  // namespace slamvik
