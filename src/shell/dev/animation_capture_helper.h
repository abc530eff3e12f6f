#pragma once
// Renders an animation clip on a target into two sprite atlases, frame by frame through a
// capture camera: the diffuse atlas as drawn, and the normal atlas through the camera's
// replacement paint, where every flat sprite faces the camera (0.5, 0.5, 1). Lit 3D meshes
// would need their own view-space normals, which our drawing does not have: sprites are flat.

#include <functional>
#include <memory>
#include <tuple>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "src/slamvik.h"

namespace slamvik {

class AnimationCaptureHelper final : public Component {
 public:
  static constexpr int MaxAtlasSide = 4096;
  static constexpr Color DiffuseBackground{0, 0, 0, 0};
  static constexpr Color NormalBackground{0.5f, 0.5f, 1, 0};
  // The normal of a flat sprite facing the camera.
  static constexpr Color FacingNormal{0.5f, 0.5f, 1, 1};

  struct CellSize {
    int width = 100, height = 100;
  };
  // What a capture makes: frames, cells per side and the atlas in pixels.
  struct Plan {
    int frames = 0, grid = 0, width = 0, height = 0;
    bool tooLarge = false;  // a side above MaxAtlasSide: logged, captured all the same
  };
  using Completed = std::function<void(const Image& diffuse, const Image& normal)>;

  Ref<GameObject> _target;
  std::shared_ptr<const AnimationClip> _sourceClip;
  int _framesPerSecond = 30;
  CellSize _cellSize;
  int _currentFrame = 0;
  Ref<Camera> _captureCamera;

  static Plan PlanCapture(float clipLength, int framesPerSecond, CellSize cell);
  // The smallest whole number whose square is at least `input`.
  static int SqrtCeil(int input);
  static void ClearAtlas(Image& texture, Color color);

  void SampleAnimation(float time);
  // Starts the capture; `onComplete` gets both atlases after the last frame.
  void StartCapture(Completed onComplete) { StartRoutine(CaptureAnimation(std::move(onComplete))); }
  Routine CaptureAnimation(Completed onComplete);

 private:
  // Renders one cell with the camera as it is set and copies it to `atlas` at (x, y).
  Routine RenderCell(const std::shared_ptr<RenderTexture>& cell, Image& atlas, int x, int y);
};

}  // namespace slamvik
