#pragma once
// Cameras: orthographic or perspective views of the world. A camera looks along its
// transform's forward (+z), with +y up and +x right. Its viewport is a normalised rectangle
// of its target (the screen, or a render texture such as the picture-in-picture view),
// origin bottom-left. Cameras draw in ascending depth, those with a render texture first.
//
// Screen points are in target pixels, origin bottom-left; their z is the distance from the
// camera along its forward.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/projector.h"
#include "engine/render/texture.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

struct Ray {
  Vector3 origin;
  Vector3 direction;
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera;

// One camera's projection, fixed for a frame.
class CameraView final : public Projector {
 public:
  bool Project(Vector3 point, Vector2& pixel, float& depth) const override;
  Rect viewport() const override { return viewportTopLeft_; }
  float PixelsPerUnit(float depth) const override;
  // Bottom-left screen point with z = distance; and back.
  Vector3 ToScreen(Vector3 world) const;
  Vector3 ToWorld(Vector3 screen) const;

 private:
  friend class Camera;
  Matrix4x4 worldToCamera_;
  Matrix4x4 cameraToWorld_;
  bool orthographic_ = false;
  float orthographicSize_ = 5;
  float tanHalfFov_ = 0.5f;
  float aspect_ = 16.0f / 9.0f;
  float near_ = 0.3f, far_ = 1000;
  Rect viewportBottomLeft_;  // pixels
  Rect viewportTopLeft_;
  float targetHeight_ = 0;
};

class Camera final : public Component {
 public:
  Camera();
  ~Camera() override;

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool on) { orthographic_ = on; }
  // Half the view's height in world units (orthographic).
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float s) { orthographicSize_ = s; }
  // Vertical, in degrees (perspective); clamped to (0.01, 179].
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float deg) { fieldOfView_ = Mathf::Clamp(deg, 0.01f, 179.0f); }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float d) { near_ = d; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float d) { far_ = d; }
  // Normalised viewport, origin bottom-left.
  Rect rect() const { return rect_; }
  void SetRect(Rect r) { rect_ = r; }
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  // Object layers drawn (bit per layer).
  uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(uint32_t m) { cullingMask_ = m; }
  // A replacement paint draws every renderer this camera sees in that one colour, each
  // picture's alpha kept (a mask or normal pass of an authoring tool); none draws as authored.
  const std::optional<Color>& replacementPaint() const { return replacementPaint_; }
  void SetReplacementPaint(std::optional<Color> paint) { replacementPaint_ = paint; }
  const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

  // Pixel size of the target and of the viewport in it.
  int targetWidth() const;
  int targetHeight() const;
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const;

  Vector3 WorldToScreenPoint(Vector3 world) const { return View().ToScreen(world); }
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return View().ToWorld(screen); }
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  CameraView View() const;

  // The first enabled camera tagged "MainCamera", else nothing.
  static Camera* main();
  // Enabled cameras on active objects, in drawing order.
  static std::vector<Camera*> allCameras();
  // Every camera that exists (internal registry for the render system).
  static const std::vector<Camera*>& registry();

 private:
  bool orthographic_ = false;
  float orthographicSize_ = 5;
  float fieldOfView_ = 60;
  float near_ = 0.3f, far_ = 1000;
  Rect rect_{0, 0, 1, 1};
  float depth_ = 0;
  Color background_{0.19f, 0.30f, 0.47f, 1};
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  uint32_t cullingMask_ = 0xFFFFFFFFu;
  std::shared_ptr<RenderTexture> target_;
  std::optional<Color> replacementPaint_;
};

}  // namespace engine
