#pragma once
// Small colour operations the character drawing and the item cards use to derive contour
// colours from item colours. A channel "as 0-255" is the channel times 255 truncated towards
// zero (1.0 gives 255, 0.999 gives 254).

#include "engine/core/math.h"
#include "src/slamvik.h"

namespace slamvik::ColorExtensions {

int R(Color c);
int G(Color c);
int B(Color c);
int A(Color c);

// The squared distance of red, green and blue (alpha ignored) is at most threshold squared.
bool ColorComparison(Color col1, Color col2, float threshold);
// 0 red, 1 green, 2 blue: the channel greater than both others; 3 when the largest is shared.
int GetDominantChannel(Color color);
// Both colours have the same dominant channel (3 matches 3).
bool ColorHueComparison(Color col1, Color col2);

// Degrees from the 0-255 channels. Where channels tie at the maximum, blue wins over green and
// green over red; pure red is 360 (not 0), grey is 0.
float GetHue(Color c);
// The whole part of the perceived brightness sqrt(0.241 r^2 + 0.691 g^2 + 0.068 b^2) of the
// 0..1 channels: 1 for white, 0 for everything darker.
int GetBrightness(Color c);
// On the 0-255 channels: a factor below 0 scales them towards black by (1 + factor), any other
// moves them towards white by factor of the distance; results truncated, alpha kept.
Color AdjustBrightness(Color c, float correctionFactor);
Color SetAlpha(Color c, float alpha);
// The colour's hue, saturation and value shifted by the given amounts; alpha becomes 1.
Color AdjustHSV(Color c, double h, double s, double v);

}  // namespace slamvik::ColorExtensions
