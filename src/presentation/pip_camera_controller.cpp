/*
 * Drives the second camera, which follows a shooter and feeds the display's picture-in-picture
 * view. Awake gives the camera its texture, and Start passes that to MainUI and picks the anchor
 * and rest angle by screen shape. DoPiPCameraMotion then names the shooter and draws a random zoom
 * time, which Update counts down. FixedUpdate moves, turns and zooms the camera, and closes the
 * view once the zoom time is over.
 */
#include "src/presentation/pip_camera_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "src/presentation/main_ui.h"

namespace slamvik {

namespace {
constexpr float CloseEnough = 0.00001f;
constexpr Vector3 PiPCameraStart{0, 0.2f, -22};

// Turns the short way round: from 350 to 10 degrees the difference is 20, so it heads for 370
// instead of going back through 340.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
  return Mathf::SmoothDamp(current, current + Mathf::DeltaAngle(current, target), velocity, smoothTime,
                           std::numeric_limits<float>::infinity(), dt);
}
}  // namespace

void PiPCameraController::Awake() {
  if (i && i != this) {
    Destroy(&gameObject());
    return;
  }
  i = this;
  if (!cam) cam = GetComponent<Camera>();
  if (Camera* c = cam) {
    texture = std::make_shared<RenderTexture>(TextureWidth, TextureHeight, "PiPView");
    c->SetTargetTexture(texture);
    // It draws only while its view is open.
    c->SetEnabled(false);
  }
}

void PiPCameraController::OnDestroy() {
  // A duplicate destroyed in Awake must not clear the pointer to the instance that stays.
  if (i == this) i = nullptr;
}

void PiPCameraController::Start() {
  if (!mainUI) mainUI = FindObjectOfType<MainUI>(true);
  if (MainUI* hud = mainUI) hud->SetPiPTexture(texture);
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Short side over long side, so turning the screen changes nothing: 1920 by 1080 and 1080 by
  // 1920 both give 0.5625. A screen without size counts as square.
  ApplyAspect(std::max(w, h) > 0 ? std::min(w, h) / std::max(w, h) : 1.0f);
  Currentpos = transform().position();
}

void PiPCameraController::ApplyAspect(float aspect) {
  aspectRatio = aspect;
  Camera* c = cam;
  if (aspectRatio < aspectRatioSplit) {
    AnchorPosition = transform().position() + wideAspectCameraOffset;
    // The rest view angle is the wide one too, or every zoom would end pulled back to 36.
    oriFOV = wideAspectFOV;
  } else {
    AnchorPosition = transform().position() + tallAspectCameraOffset;
    oriFOV = tallAspectFOV;
  }
  if (c) c->SetFieldOfView(oriFOV);
}

void PiPCameraController::DoPiPCameraMotion(Transform* shooterAnchor) {
  if (!shooterAnchor) return;
  shooterAnchorTransform = &shooterAnchor->gameObject();
  bucketZoomDuration = random_.Range(bucketZoomDurationMin, bucketZoomDurationMax);
  bucketZoom = true;
  if (Camera* c = cam) c->SetEnabled(true);
}

// Ends a zoom early: the next fixed step with moveCamera set closes the view, while pitch and yaw
// ease back to 0.
void PiPCameraController::CameraReset() {
  shooterAnchorTransform = nullptr;
  bucketZoom = false;
  bucketZoomDuration = 0;
}

void PiPCameraController::Update() {
  if (bucketZoom) {
    bucketZoomDuration -= Time::deltaTime();
    if (bucketZoomDuration <= 0) bucketZoom = false;
  }
  if (shakeDuration > 0) UpdateScreenShake();
}

void PiPCameraController::FixedUpdate() {
  const float dt = Time::fixedDeltaTime();
  GameObject* shooter = shooterAnchorTransform;
  if (moveCamera) {
    if (shooter) {
      Vector3 s = shooter->transform().position();
      // Follows the shooter in x and y only; z keeps the depth that ApplyAspect chose.
      AnchorPosition = {s.x, s.y + offsetY_bucketZoom, AnchorPosition.z};
    }
    if (!bucketZoom) {
      _anchorOffset = _anchorOffset * actionToCenterLerp;
      if (MainUI* hud = mainUI) hud->ShowPiPView(false, false);
      if (Camera* c = cam) c->SetEnabled(false);
    }
    Vector3 p = transform().position();
    if (Vector3::Distance(p, AnchorPosition) > CloseEnough)
      transform().SetPosition(Vector3::SmoothDamp(p, AnchorPosition, ref_CamPosition, camMoveTime,
                                                  std::numeric_limits<float>::infinity(), dt));
  }

  // Not a true look-at: the angles grow with the shooter's distance from the world origin, and
  // without a shooter the camera turns to face straight ahead.
  float targetPitch = 0, targetYaw = 0;
  if (shooter) {
    Vector3 s = shooter->transform().position();
    targetPitch = s.y * rotateVerticalMod;
    targetYaw = s.x * (1 - offsetXMod) * rotateHorizontalMod;
  }
  pitch_ = SmoothDampAngle(pitch_, targetPitch, ref_RotX, cameraLookTime, dt);
  yaw_ = SmoothDampAngle(yaw_, targetYaw, ref_RotY, cameraLookTime, dt);
  transform().SetRotation(Quaternion::Euler(pitch_, yaw_, 0));

  if (Camera* c = cam) {
    const float target = bucketZoom ? bucketZoomValue : oriFOV;
    const float rate = bucketZoom ? bucketZoomSpd : zoomSpd;
    const float scale = Time::timeScale();
    // Dividing by the time scale makes up for slow motion: at rate 5 and a 0.02 s step the share
    // is 0.1 at full speed and 0.2 at scale 0.5. The clamp stops the angle from overshooting its
    // target, and a zero scale takes its own branch to avoid the division.
    const float share = scale > 0 ? std::clamp(rate * dt / scale, 0.0f, 1.0f) : std::clamp(rate / 10, 0.0f, 1.0f);
    c->SetFieldOfView(c->fieldOfView() + (target - c->fieldOfView()) * share);
  }
}

void PiPCameraController::DoScreenShake(float shakeTime, float shakePower) {
  shakeDuration = shakeTime;
  shakeAmount = shakePower;
  Del_OnScreenShake.Raise();
}

void PiPCameraController::OnScreenShake() { Currentpos = transform().position(); }

void PiPCameraController::UpdateScreenShake() {
  Vector3 onSphere{random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)};
  // A zero vector has no direction to normalize, so up stands in for it.
  onSphere = onSphere.magnitude() > 0 ? onSphere.normalized() : Vector3{0, 1, 0};
  // Offsets start from Currentpos, so they do not add up from frame to frame. They shrink with the
  // time left: amount 0.5 moves the camera 0.2 at 0.4 s and 0.05 at 0.1 s.
  transform().SetPosition(Currentpos + onSphere * shakeAmount * shakeDuration);
  // Unscaled time, so slow motion does not stretch the shake.
  shakeDuration -= Time::unscaledDeltaTime();
}

// The camera is added before the controller, whose Awake looks for it, and the position is set
// before Start derives the anchor from it. The angle of 36 holds only until Start picks one by
// screen shape.
PiPCameraController* AddMatchPiPCamera() {
  GameObject* go = GameObject::Create("PiPCamera");
  go->transform().SetPosition(PiPCameraStart);
  auto* camera = go->AddComponent<Camera>();
  camera->SetFieldOfView(36);
  camera->SetBackgroundColor(Color(0.18f, 0.2f, 0.26f));
  return go->AddComponent<PiPCameraController>();
}

}  // namespace slamvik
