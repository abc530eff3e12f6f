/*
 * Converts colours between float channels, integer colour numbers and HSV, and blends gradients.
 * ColorFromInt works by printing the number as HTML colour text and parsing that, so the count of
 * digits decides how it is read. ColorToHSV starts from channels truncated by ColorExtensions,
 * whereas ColorFromHSV rounds, so a round trip can shift a channel slightly.
 */
#include "src/shell/color_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/render/image.h"
#include "engine/ui/rich_text.h"
#include "src/shell/color_extensions.h"

namespace slamvik::ColorUtils {

namespace {
// Whole 0-255 step of a channel value, half to even, kept within the byte.
int ToByte(double v) { return std::isnan(v) ? 0 : static_cast<int>(std::clamp(std::nearbyint(v), 0.0, 255.0)); }
}  // namespace

Color FromArgb(int alpha, int red, int green, int blue) {
  return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
  // Colour numbers only ever come out as "#" and hex digits; names are not colour numbers.
  if (text.empty() || text.front() != '#') return std::nullopt;
  Color c;
  if (!ui::TryParseHtmlColor(text, c)) return std::nullopt;
  return c;
}

Color ColorFromInt(int value) {
  // "#1" is no colour text, but 1 is how the catalogue says "keep the sprite's own colours".
  if (value == 1) return Color::white();
  char text[16];
  // The cast makes a negative number print as eight digits: -1 becomes "#FFFFFFFF", opaque white.
  // 0xABC becomes "#ABC", the opaque bytes (170, 187, 204).
  std::snprintf(text, sizeof text, "#%X", static_cast<uint32_t>(value));
  return ParseHtmlColor(text).value_or(Color::black());
}

int ColorToInt(Color color) {
  Rgba8 b = Rgba8::FromColor(color);
  // Each byte is widened to uint32_t first, since shifting a promoted int by 24 could reach the
  // sign bit. Opaque red gives 0xFF0000FF, which is -16776961 as an int.
  uint32_t bits = (uint32_t{b.r} << 24) | (uint32_t{b.g} << 16) | (uint32_t{b.b} << 8) | uint32_t{b.a};
  return static_cast<int>(bits);
}

void ColorToHSV(Color color, double& hue, double& saturation, double& value) {
  int r = ColorExtensions::R(color), g = ColorExtensions::G(color), b = ColorExtensions::B(color);
  int max = std::max({r, g, b});
  int min = std::min({r, g, b});
  hue = ColorExtensions::GetHue(color);
  // Black has a maximum of 0, which must not become the divisor.
  saturation = max == 0 ? 0.0 : 1.0 - static_cast<double>(min) / max;
  value = max / 255.0;
}

Color ColorFromHSV(double hue, double saturation, double value) {
  // Casting an infinite or NaN sector to int below would be undefined.
  if (!std::isfinite(hue)) hue = 0;
  double sectorStart = std::floor(hue / 60.0);
  int sector = static_cast<int>(sectorStart) % 6;  // negative for a negative hue
  // The position within the sector, from 0 up to 1. Hue 90 at full saturation and value gives
  // sector 1 and f = 0.5, so q is 127.5, rounded to 128, and the result is (128, 255, 0).
  double f = hue / 60.0 - sectorStart;
  double full = value * 255.0;
  int v = ToByte(full);
  int p = ToByte(full * (1.0 - saturation));
  int q = ToByte(full * (1.0 - f * saturation));
  int t = ToByte(full * (1.0 - (1.0 - f) * saturation));
  switch (sector) {
    case 0:
      return FromArgb(255, v, t, p);
    case 1:
      return FromArgb(255, q, v, p);
    case 2:
      return FromArgb(255, p, v, t);
    case 3:
      return FromArgb(255, p, q, v);
    case 4:
      return FromArgb(255, t, p, v);
    default:
      return FromArgb(255, v, p, q);
  }
}

void LerpGradient(Gradient& targetGradient, const Gradient& g1, const Gradient& g2, float value) {
  const auto& keys = targetGradient.colorKeys();
  const size_t n = keys.size();
  if (g1.colorKeys().size() != n || g2.colorKeys().size() != n) return;
  // Alpha keys are paired with colour keys by index.
  for (const Gradient* g : {static_cast<const Gradient*>(&targetGradient), &g1, &g2})
    if (g->alphaKeys().size() < n) return;
  const float t = std::clamp(value, 0.0f, 1.0f);
  // The new keys are built aside because the loop still reads the target's key times; this also
  // lets the target be g1 or g2 itself. Only the first n alpha keys are carried over.
  std::vector<Gradient::ColorKey> colors;
  std::vector<Gradient::AlphaKey> alphas;
  colors.reserve(n);
  alphas.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    Color a = g1.colorKeys()[i].color, b = g2.colorKeys()[i].color;
    colors.push_back({a + (b - a) * t, keys[i].time});
    float alphaA = g1.alphaKeys()[i].alpha, alphaB = g2.alphaKeys()[i].alpha;
    alphas.push_back({alphaA + (alphaB - alphaA) * t, targetGradient.alphaKeys()[i].time});
  }
  targetGradient.SetKeys(std::move(colors), std::move(alphas));
}

}  // namespace slamvik::ColorUtils
