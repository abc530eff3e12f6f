/*
 * Compares and adjusts colours, partly on float channels and partly on whole 0-255 steps. The
 * comparisons use the floats directly, while hue and AdjustBrightness truncate first. AdjustHSV
 * goes through ColorUtils, which itself calls R, G, B and GetHue, so a change to their truncation
 * also shifts the HSV conversions.
 */
#include "src/shell/color_extensions.h"

#include <algorithm>
#include <cmath>

#include "src/shell/color_utils.h"

namespace slamvik::ColorExtensions {

namespace {
int Channel(float v) { return static_cast<int>(v * 255.0f); }
}  // namespace

int R(Color c) { return Channel(c.r); }
int G(Color c) { return Channel(c.g); }
int B(Color c) { return Channel(c.b); }
int A(Color c) { return Channel(c.a); }

bool ColorComparison(Color col1, Color col2, float threshold) {
  float dr = col1.r - col2.r, dg = col1.g - col2.g, db = col1.b - col2.b;
  return dr * dr + dg * dg + db * db <= threshold * threshold;
}

int GetDominantChannel(Color color) {
  if (color.r > color.b && color.r > color.g) return 0;
  if (color.g > color.r && color.g > color.b) return 1;
  if (color.b > color.r && color.b > color.g) return 2;
  return 3;
}

bool ColorHueComparison(Color col1, Color col2) { return GetDominantChannel(col1) == GetDominantChannel(col2); }

float GetHue(Color c) {
  const int r = R(c), g = G(c), b = B(c);
  // Kept to bytes, as channels normally are; an out-of-range channel then matches no maximum.
  const int max = std::max({r, g, b}) & 0xFF;
  const int min = std::min({r, g, b}) & 0xFF;
  if (max == min) return 0.0f;
  const float d = static_cast<float>(max - min);
  float hue = 0.0f;
  // The offsets 4, 2 and 6 place blue, green and red on the circle in units of 60 degrees. Bytes
  // (255, 51, 0) take the red branch: (1 + 6 - 0.8) * 60 = 372, wrapped to 12 below.
  if (b == max)
    hue = ((max - g) / d + 4.0f - (max - r) / d) * 60.0f;
  else if (g == max)
    hue = ((max - r) / d + 2.0f - (max - b) / d) * 60.0f;
  else if (r == max)
    hue = ((max - b) / d + 6.0f - (max - g) / d) * 60.0f;
  if (hue > 360.0f) hue -= 360.0f;
  return hue;
}

int GetBrightness(Color c) {
  const double r = c.r, g = c.g, b = c.b;
  return static_cast<int>(std::sqrt(0.241 * r * r + 0.691 * g * g + 0.068 * b * b));
}

Color AdjustBrightness(Color c, float correctionFactor) {
  float channels[3] = {static_cast<float>(R(c)), static_cast<float>(G(c)), static_cast<float>(B(c))};
  // A channel at 100 becomes 50 with a factor of -0.5, and 177.5, later cut to 177, with 0.5.
  // Factors outside -1..1 can push it out of 0-255, and FromArgb does not clamp.
  for (float& ch : channels)
    ch = correctionFactor < 0 ? ch * (1 + correctionFactor) : ch + (255 - ch) * correctionFactor;
  return ColorUtils::FromArgb(A(c), static_cast<int>(channels[0]), static_cast<int>(channels[1]),
                              static_cast<int>(channels[2]));
}

Color SetAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Color AdjustHSV(Color c, double h, double s, double v) {
  double hue = 0, saturation = 0, value = 0;
  ColorUtils::ColorToHSV(c, hue, saturation, value);
  // The sums may leave 0..1; ColorFromHSV limits the resulting channels instead.
  return ColorUtils::ColorFromHSV(hue + h, saturation + s, value + v);
}

}  // namespace slamvik::ColorExtensions
