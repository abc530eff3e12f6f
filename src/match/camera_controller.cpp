/*
 * Each physics step eases Currentpos towards AnchorPosition plus an offset taken from the basket,
 * ball or player, then turns and zooms the camera, and last lays any shake over Currentpos. Start
 * must come before the steps, since it sets the rest position, the normal field of view and the
 * smoothing's starting point. Calls from the match store what to follow and how long to zoom or
 * shake; later steps act on it. The shaken position is never written back to Currentpos, which
 * keeps following and shaking independent.
 */
#include "src/match/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"

namespace slamvik {

namespace {
// Below this squared distance from its target the camera is left where it is.
constexpr float ArrivedSqrDistance = 1e-10f;

// The ratio ignores orientation and is at most 1. A screen of 1920 by 1080 gives 0.5625, just
// above the default split of 0.56, so it takes the tall settings; a zero size gives 1 and does
// too.
float ShortOverLongSide(int width, int height) {
  float longer = static_cast<float>(std::max(width, height));
  return longer > 0 ? static_cast<float>(std::min(width, height)) / longer : 1.0f;
}

// Critically damped smoothing of an angle along the shorter arc.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // From 359 to 1 the difference is 2, so the smoothing heads for 361 instead of turning back
  // through 358 degrees.
  float unwrapped = current + Mathf::DeltaAngle(current, target);
  return Mathf::SmoothDamp(current, unwrapped, velocity, smoothTime, Mathf::Infinity, deltaTime);
}
}  // namespace

void CameraController::Awake() {
  if (!ClaimInstance()) return;
  if (!cam) cam = GetComponent<Camera>();
}

bool CameraController::IsWideScreen(int width, int height) const {
  return ShortOverLongSide(width, height) < aspectRatioSplit;
}

void CameraController::Start() {
  int w = Screen::width(), h = Screen::height();
  aspectRatio = ShortOverLongSide(w, h);
  Vector3 start = transform().position();
  if (aspectRatio < aspectRatioSplit) {
    AnchorPosition = start + wideAspectCameraOffset;
    if (cam) cam->SetFieldOfView(wideAspectFOV);
    // The zoom returns to oriFOV: left at the tall value, the wide view would be gone
    // within a few steps.
    oriFOV = wideAspectFOV;
  } else {
    AnchorPosition = start + tallAspectCameraOffset;
    oriFOV = tallAspectFOV;
  }
  // Smoothing begins at the unshifted start position, so the aspect offset is eased in over the
  // first steps.
  Currentpos = start;
}

void CameraController::FixedUpdate() {
  // The step's length even when the hook is called outside a step (time scale 0).
  float step = Time::fixedDeltaTime();
  UpdatePosition(step);
  UpdateRotation(step);
  UpdateFieldOfView(step);
  UpdateShake();
}

void CameraController::Update() {
  if (!dunkZoom) return;
  dunkZoomDuration -= Time::deltaTime();
  if (dunkZoomDuration <= 0) dunkZoom = false;
}

void CameraController::UpdatePosition(float step) {
  if (!moveCamera) return;
  if (GameObject* ball = BallTransform) {
    Vector3 b = ball->transform().position();
    float backOff = 0;
    if (GameObject* net = netAnchorTransform) {
      _anchorOffset.x = net->transform().position().x - AnchorPosition.x;
    } else if (GameObject* player = playerPositionTransform) {
      Vector3 p = player->transform().position();
      // With the default split, a ball at x 4 and a player at x 0 give 2, which the centring below
      // halves to 1 outside a dunk zoom.
      _anchorOffset.x = b.x + (p.x - b.x) * Mathf::Clamp01(playerBallSplit);
      backOff = Vector2::Distance(p, b);
    } else {
      _anchorOffset.x = (b.x - AnchorPosition.x) * offsetXMod;
    }
    _anchorOffset.z = -offsetBallPlayerSplitMod * backOff;
  } else if (GameObject* player = playerPositionTransform) {
    Vector3 p = player->transform().position();
    _anchorOffset.x = p.x;
    _anchorOffset.y = p.y;
  } else {
    _anchorOffset.x = 0;
    _anchorOffset.y = 0;
  }
  // A component the branches above left alone keeps its last value and shrinks by this factor each
  // step; during a dunk zoom it holds.
  if (!dunkZoom) _anchorOffset *= actionToCenterLerp;

  Vector3 target = AnchorPosition + _anchorOffset;
  if ((Currentpos - target).sqrMagnitude() < ArrivedSqrDistance) return;
  // Smoothed from the unshaken position, so a shake never drags the follow along.
  Currentpos = Vector3::SmoothDamp(Currentpos, target, ref_CamPosition, camMoveTime, Mathf::Infinity, step);
  transform().SetPosition(Currentpos);
}

void CameraController::UpdateRotation(float step) {
  Vector3 look;
  if (GameObject* net = netAnchorTransform)
    look = net->transform().position();
  else if (GameObject* ball = BallTransform)
    look = ball->transform().position();
  // With the defaults, a basket at x 8 gives a yaw of 8 * 0.65 * 1.5 = 7.8 degrees.
  float targetYaw = look.x * (1 - offsetXMod) * rotateHorizontalMod;
  float targetPitch = -look.y * rotateVerticalMod;
  Vector3 angles = transform().eulerAngles();
  float pitch = SmoothDampAngle(angles.x, targetPitch, ref_RotX, cameraLookTime, step);
  float yaw = SmoothDampAngle(angles.y, targetYaw, ref_RotY, cameraLookTime, step);
  transform().SetEulerAngles({pitch, yaw, 0});
}

void CameraController::UpdateFieldOfView(float step) {
  if (!cam) return;
  float goal = dunkZoom ? dunkZoomValue : oriFOV;
  float rate = dunkZoom ? dunkZoomSpd : zoomSpd;
  float scale = Time::timeScale();
  // At half speed, rate 2 and a step of 0.02 give a share of 0.08 instead of 0.04, making up for
  // half as many steps per real second. The clamp prevents overshoot, and a zero scale takes a
  // fixed share to avoid dividing by it.
  float share = Mathf::Clamp01(scale > 0 ? rate * step / scale : rate / 10);
  cam->SetFieldOfView(Mathf::Lerp(cam->fieldOfView(), goal, share));
}

void CameraController::UpdateShake() {
  // The dressing's shake runs out beside the match's, which takes the camera while it lasts.
  if (decorShakeDuration_ > 0) decorShakeDuration_ -= Time::unscaledDeltaTime();
  if (shakeDuration > 0) {
    // The reach shrinks with the time left: 2 seconds at 0.05 start at 0.1 units and fade to
    // nothing.
    transform().SetPosition(Currentpos + Random::insideUnitSphere() * (shakeAmount * shakeDuration));
    shaken_ = true;
    shakeDuration -= Time::unscaledDeltaTime();
  } else if (decorShakeDuration_ > 0) {
    const float reach = decorShakeAmount_ * decorShakeDuration_;
    transform().SetPosition(Currentpos + Vector3{DecorRandom::Range(-reach, reach), DecorRandom::Range(-reach, reach),
                                                 DecorRandom::Range(-reach, reach)});
    shaken_ = true;
  } else if (shaken_) {
    // UpdatePosition may return without moving the camera, so the last jitter has to be undone
    // here, once.
    transform().SetPosition(Currentpos);
    shaken_ = false;
  }
}

void CameraController::BallSpawner_OnBallSpawned(GameObject* newBall) { BallTransform = newBall; }

void CameraController::CameraReset() {
  netAnchorTransform = nullptr;
  dunkZoom = false;
}

void CameraController::DoDunkCameraMotion(Transform* netAnchor, int) {
  netAnchorTransform = netAnchor ? &netAnchor->gameObject() : nullptr;
  dunkZoomValue = DunkZoomFieldOfView;
  playerNetSplit = DunkZoomPlayerNetSplit;
  // Ordering the two limits keeps the range valid if they are set the wrong way round.
  dunkZoomDuration = Random::Range(std::min(dunkZoomDurationMin, dunkZoomDurationMax),
                                   std::max(dunkZoomDurationMin, dunkZoomDurationMax));
  dunkZoom = true;
}

void CameraController::DoScreenShake(float shakeTime, float shakePower) {
  if (!std::isfinite(shakeTime) || !std::isfinite(shakePower)) {
    Log::Error("CameraController: a screen shake needs a finite time and power; ignored");
    return;
  }
  // A new shake replaces the running one, even a stronger one; a time of zero or less ends it but
  // still raises the event.
  shakeDuration = shakeTime;
  shakeAmount = shakePower;
  OnScreenShake();
}

void CameraController::DoDecorScreenShake(float shakeTime, float shakePower) {
  if (!std::isfinite(shakeTime) || !std::isfinite(shakePower)) {
    Log::Error("CameraController: a screen shake needs a finite time and power; ignored");
    return;
  }
  decorShakeDuration_ = shakeTime;
  decorShakeAmount_ = shakePower;
  OnScreenShake();
}

void CameraController::SetPlayerPositionTransform(Transform* playerPosTransform) {
  playerPositionTransform = playerPosTransform ? &playerPosTransform->gameObject() : nullptr;
}

}  // namespace slamvik
