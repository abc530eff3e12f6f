#pragma once
// Colour conversions: bytes, the catalogue's integer colour numbers, HTML colour texts, HSV,
// and blending one gradient between two others.
//
// A colour number is read as the HTML colour text "#" followed by the number in upper-case
// hexadecimal without leading zeros (a negative number as its 8-digit two's complement):
// 0xFF0000 is opaque red, 0xFF00007F (negative as an int) half-transparent red, 0xF00F the
// four-digit red. The number 1 means "untinted" and gives opaque white, so layers drawn with
// it keep their sprite's own colours. Any other number whose text is not a colour (1, 2, 5
// or 7 digits) gives opaque black.

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/gradient.h"
#include "src/slamvik.h"

namespace slamvik::ColorUtils {

// (red, green, blue, alpha) / 255 each; values outside 0-255 are not clamped.
Color FromArgb(int alpha, int red, int green, int blue);

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hexadecimal digits of either case); three and
// six digits are opaque. Nothing for any other text.
std::optional<Color> ParseHtmlColor(std::string_view text);

Color ColorFromInt(int value);
// The colour's bytes (rounded, clamped) as RRGGBBAA read as a 32-bit integer: opaque white
// is -1. A colour whose red byte is below 16 does not survive ColorFromInt(ColorToInt(c)),
// as its text loses the leading zero.
int ColorToInt(Color color);

// Hue in degrees (pure red is 360, grey 0; see ColorExtensions::GetHue), saturation and value
// in 0..1, from the colour's 0-255 channels.
void ColorToHSV(Color color, double& hue, double& saturation, double& value);
// The six-sector conversion, each channel rounded (half to even) to a whole 0-255 step and
// kept within 0-255; alpha 1. A hue of 360 is red again; a negative hue falls in the last
// sector.
Color ColorFromHSV(double hue, double saturation, double value);

// Sets the target's keys to g1's blended towards g2 by value (clamped to 0..1), at the
// target's key times. Nothing changes unless all three have the same number of colour keys
// and at least as many alpha keys as colour keys.
void LerpGradient(Gradient& targetGradient, const Gradient& g1, const Gradient& g2, float value);

}  // namespace slamvik::ColorUtils
