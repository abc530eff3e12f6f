/*
 * Captures a clip as two square-grid atlases, drawing each frame twice through one camera.
 * CaptureAnimation plans the grid, then for each frame poses the target and has RenderCell copy
 * the drawn cell into the diffuse atlas and, with the paint and background switched, into the
 * normal atlas. It runs as a routine over many frames, so the camera and target are tested again
 * as it goes. The camera's own settings are kept at the start and put back at the end.
 */
#include "src/shell/dev/animation_capture_helper.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/culture/number_format.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"

namespace slamvik {

// The frame count drops any fraction. A 1.5 second clip at 30 frames a second gives 45 frames, a
// grid of 7 and, with cells of 100, an atlas of 700 by 700 whose last 4 cells stay background.
AnimationCaptureHelper::Plan AnimationCaptureHelper::PlanCapture(float clipLength, int framesPerSecond, CellSize cell) {
  Plan plan;
  plan.frames = static_cast<int>(clipLength * static_cast<float>(framesPerSecond));
  plan.grid = SqrtCeil(plan.frames);
  plan.width = plan.grid * cell.width;
  plan.height = plan.grid * cell.height;
  plan.tooLarge = plan.width > MaxAtlasSide || plan.height > MaxAtlasSide;
  return plan;
}

int AnimationCaptureHelper::SqrtCeil(int input) {
  return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(input))));
}

void AnimationCaptureHelper::ClearAtlas(Image& texture, Color color) {
  const Rgba8 fill = Rgba8::FromColor(color);
  for (int y = 0; y < texture.height(); ++y)
    for (int x = 0; x < texture.width(); ++x) texture.Set(x, y, fill);
}

void AnimationCaptureHelper::SampleAnimation(float time) {
  if (!_sourceClip || !_target) {
    Log::Warning("SourceClip and Target should be set before sample animation!");
    return;
  }
  _sourceClip->Sample(*_target, time);
}

// Waits into the next frame and to its end, so the pixels copied show the pose and paint the
// caller set just before. When nothing can be read the cell keeps its background and the capture
// goes on.
Routine AnimationCaptureHelper::RenderCell(const std::shared_ptr<RenderTexture>& cell, Image& atlas, int x, int y) {
  co_await NextFrame{};
  co_await WaitForEndOfFrame{};  // this frame's drawing has rendered the cell
  RenderSystem* render = RenderSystem::Current();
  std::optional<Image> pixels = render ? render->ReadPixels(cell) : std::nullopt;
  if (!pixels) co_return;
  // The copy stops at the atlas edge, so a cell that reaches past it is clipped.
  for (int row = 0; row < pixels->height() && y + row < atlas.height(); ++row)
    for (int col = 0; col < pixels->width() && x + col < atlas.width(); ++col)
      atlas.Set(x + col, y + row, pixels->At(col, row));
}

Routine AnimationCaptureHelper::CaptureAnimation(Completed onComplete) {
  // The camera is tested too: without it there is nothing to render with.
  if (!_sourceClip || !_target || !_captureCamera) {
    Log::Warning("CaptureCamera should be set before capturing animation!");
    co_return;
  }
  const Plan plan = PlanCapture(_sourceClip->length, _framesPerSecond, _cellSize);
  if (plan.tooLarge)
    Log::Error(
        Culture::Format("Error attempting to capture an animation with a length andresolution that would produce a "
                        "texture of size: {0}",
                        std::to_string(plan.width) + "x" + std::to_string(plan.height)));
  Image diffuse(plan.width, plan.height), normal(plan.width, plan.height);
  ClearAtlas(diffuse, DiffuseBackground);
  ClearAtlas(normal, NormalBackground);

  Camera& camera = *_captureCamera;
  const Color background = camera.backgroundColor();
  const auto formerTarget = camera.targetTexture();
  const auto formerPaint = camera.replacementPaint();
  auto cell = std::make_shared<RenderTexture>(_cellSize.width, _cellSize.height, "CaptureCell");
  camera.SetTargetTexture(cell);

  // Rows of the atlas from the top: the first frame in the top-left cell.
  int x = 0, y = 0;
  for (_currentFrame = 0; _currentFrame < plan.frames && _captureCamera && _target; ++_currentFrame) {
    // Frame k of n is taken at k/n of the length, so the clip's very end is not sampled: of 45
    // frames over 1.5 seconds, the last is at about 1.467.
    SampleAnimation(static_cast<float>(_currentFrame) / static_cast<float>(plan.frames) * _sourceClip->length);
    camera.SetReplacementPaint(std::nullopt);
    camera.SetBackgroundColor(DiffuseBackground);
    co_await RenderCell(cell, diffuse, x, y);
    // The camera may have gone while RenderCell waited, and the reference taken before the loop
    // must not be used then.
    if (!_captureCamera) break;
    camera.SetReplacementPaint(FacingNormal);
    camera.SetBackgroundColor(NormalBackground);
    co_await RenderCell(cell, normal, x, y);
    x += _cellSize.width;
    // The grid is at least 1 whenever this runs, as the loop needs a frame to enter.
    if ((_currentFrame + 1) % plan.grid == 0) {
      x = 0;
      y += _cellSize.height;
    }
  }
  // Leaving the loop early leaves the counter below the planned count, and the callback is then
  // not called.
  const bool whole = _currentFrame >= plan.frames;
  if (_captureCamera) {
    camera.SetTargetTexture(formerTarget);
    camera.SetBackgroundColor(background);
    camera.SetReplacementPaint(formerPaint);
  }
  if (!whole) {
    Log::Error("AnimationCaptureHelper: the camera or the target went away during the capture");
    co_return;
  }
  if (onComplete) onComplete(diffuse, normal);
}

}  // namespace slamvik
