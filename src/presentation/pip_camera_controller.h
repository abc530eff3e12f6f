#pragma once
// The picture-in-picture camera: a second camera that draws into a texture shown in the
// display's `pipView`. A three-point basket starts its bucket zoom on the thrower's head
// (`DoPiPCameraMotion`); while the zoom runs the camera follows and turns toward the
// shooter and narrows its view, and once it ends the view closes again. One per scene
// (`PiPCameraController::i`); a later one removes its object.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/random_stream.h"
#include "src/slamvik.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace slamvik {

class MainUI;

class PiPCameraController final : public Component {
 public:
  static constexpr uint64_t RandomSalt = 0x919CA;
  static constexpr int TextureWidth = 320, TextureHeight = 180;
  static inline PiPCameraController* i = nullptr;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;

  // Starts the bucket zoom on the shooter's anchor for a duration drawn in
  // [bucketZoomDurationMin, bucketZoomDurationMax].
  void DoPiPCameraMotion(Transform* shooterAnchor);
  // Forgets the shooter and ends the zoom.
  void CameraReset();
  void DoScreenShake(float shakeTime, float shakePower);
  void OnScreenShake();
  void UpdateScreenShake();
  void SetPlayerPositionTransform(Transform* t) { playerPositionTransform = t ? &t->gameObject() : nullptr; }
  void ShakeScreen(float duration) { shakeDuration = duration; }
  // Sets up the anchor and view angle for the screen's shape (shorter side over longer).
  void ApplyAspect(float aspect);

  Vector3 AnchorPosition;
  float actionToCenterLerp = 0.5f;
  float offsetXMod = 0.35f, offsetZMod = 0.2f, offsetBallPlayerSplitMod = 0.2f;
  Vector3 _anchorOffset;
  float cameraMoveSpeed = 5, camMoveTime = 0.6f, cameraLookSpeed = 1, cameraLookTime = 0.6f;
  bool moveCamera = true;
  Ref<Camera> cam;  // the camera on this object when not set
  Ref<GameObject> BallTransform, shooterAnchorTransform, playerPositionTransform;
  float shakeDuration = 0, shakeAmount = 0.05f;
  Vector3 Currentpos;
  float startZoomX = 3.7f, oriFOV = 36, zoomFOV = 30, zoomSpd = 1, maxDistForZoom = 10, playerBallSplit = 0.5f;
  float cameraRotateSpeed = 0.6f, rotateVerticalMod = 0.8f, rotateHorizontalMod = 1.5f;
  float bucketZoomValue = 14, bucketZoomSpd = 4;
  bool bucketZoom = false;
  float bucketZoomDurationMin = 2.5f, bucketZoomDurationMax = 3.5f;
  float playerNetSplit = 0.5f, bucketZoomDuration = 0, offsetY_bucketZoom = 1;
  float ref_RotX = 0, ref_RotY = 0;
  Vector3 ref_CamPosition;
  Event<> Del_OnScreenShake;
  float aspectRatioSplit = 0.56f, aspectRatio = 0;
  Vector3 wideAspectCameraOffset{0, 0, 0}, tallAspectCameraOffset{0, 0, 0};
  float wideAspectFOV = 30, tallAspectFOV = 36;
  // The display whose `pipView` is shown and hidden; the scene's when not set.
  Ref<MainUI> mainUI;
  std::shared_ptr<RenderTexture> texture;

 private:
  RandomStream random_{RandomSalt};
  float pitch_ = 0, yaw_ = 0;
};

// The match scene's picture-in-picture camera, drawing into its own texture.
PiPCameraController* AddMatchPiPCamera();

}  // namespace slamvik
