/*
 * Animates a crowd strip from two timers that both moods share. Start finds or adds the renderer,
 * notes the resting scale and draws the first random limits. Update picks the frames, limits and
 * scale change of the current mood, then steps the sprite and the scale separately. It uses
 * renderer_ unchecked, so Start must have run.
 */
#include "src/presentation/sprite_crowd_row.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace slamvik {

namespace {
float Draw(Vector2 range) { return DecorRandom::Range(range.x, range.y); }
}  // namespace

void SpriteCrowdRow::Start() {
  renderer_ = GetComponent<SpriteRenderer>();
  if (!renderer_) renderer_ = gameObject().AddComponent<SpriteRenderer>();
  if (!normal.empty()) renderer_->SetSprite(normal.front());
  // The swell is always reckoned from this resting scale, so it cannot drift as the transform
  // changes.
  initialScale = transform().localScale();
  nextNormalFrameTime = Draw(normalFrameTimeRange);
  nextNormalScaleTime = Draw(normalScaleTimeRange);
  nextCheeringFrameTime = Draw(cheeringFrameTimeRange);
  nextCheeringScaleTime = Draw(cheeringScaleTimeRange);
}

void SpriteCrowdRow::Update() {
  prevState = currentState;
  const float dt = Time::deltaTime();
  frameTimer += dt;
  scaleTimer += dt;
  const bool cheeringNow = currentState == CrowdGroup::CrowdState::Cheering;
  auto& frames = cheeringNow ? cheering : normal;
  int& frame = cheeringNow ? cheeringFrame : normalFrame;
  float& nextFrame = cheeringNow ? nextCheeringFrameTime : nextNormalFrameTime;
  // The timer carries over a change of mood: with 0.4 s on it and a cheering limit of at most 0.25
  // s, the first cheering update steps the frame.
  if (frameTimer > nextFrame) {
    nextFrame = Draw(cheeringNow ? cheeringFrameTimeRange : normalFrameTimeRange);
    frameTimer = 0;
    if (!frames.empty()) {
      frame = (frame + 1) % static_cast<int>(frames.size());
      renderer_->SetSprite(frames[frame]);
    }
  }
  float& period = cheeringNow ? nextCheeringScaleTime : nextNormalScaleTime;
  const Vector3 mod = cheeringNow ? cheeringScaleMod : normalScaleMod;
  const float half = period * 0.5f;
  // A zero period would divide by zero below.
  if (half > 0) {
    const bool firstHalf = scaleTimer < half;
    // With a period of 1.2, half is 0.6; at 0.9 the second half is 0.3 in, so f is 0.5.
    const float f = Mathf::Clamp01((firstHalf ? scaleTimer : scaleTimer - half) / half);
    if (!cheeringNow) {
      // A steady swell: low to high over the first half, back over the second.
      Vector3 low = initialScale - mod, high = initialScale + mod;
      transform().SetLocalScale(firstHalf ? Vector3::Lerp(low, high, f) : Vector3::Lerp(high, low, f));
    } else {
      // Jumpier: the present scale chases the top, then the bottom.
      Vector3 target = firstHalf ? initialScale + mod : initialScale - mod;
      transform().SetLocalScale(Vector3::Lerp(transform().localScale(), target, f));
    }
  }
  if (scaleTimer > period) {
    period = Draw(cheeringNow ? cheeringScaleTimeRange : normalScaleTimeRange);
    scaleTimer = 0;
  }
}

}  // namespace slamvik
