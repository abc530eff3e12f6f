#pragma once
// Eases: how a tween's progress (0 at its start, 1 at its end) maps to the share of the way
// from the start value to the end value. Every ease gives exactly 0 at 0 and 1 at 1; back
// and elastic overshoot in between, so values may leave the [start, end] range.

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

}  // namespace engine
