// Colour numbers, HTML colour texts, HSV, brightness and gradient blending.
#include <gtest/gtest.h>

#include <climits>

#include "engine/render/image.h"
#include "src/shell/color_extensions.h"
#include "src/shell/color_utils.h"

namespace slamvik {
namespace {

// These tests pin the colour conversions to exact bytes: whole numbers and HTML texts to colours
// and back, HSV both ways, brightness steps, and the blending of gradient keys. Bytes builds a
// colour from channel bytes, with alpha last and opaque by default, whereas FromArgb takes alpha
// first. SameBytes compares two colours after rounding them to bytes, so it passes over float
// differences too small to change a byte. The tests share no state and can run in any order.
Color Bytes(int r, int g, int b, int a = 255) { return ColorUtils::FromArgb(a, r, g, b); }

::testing::AssertionResult SameBytes(Color expected, Color actual) {
  // Equality is judged on the rounded bytes: 0.5 and 128 / 255 count as the same channel value. A
  // failure prints both colours as bytes, since the floats would hide which step differs.
  if (Rgba8::FromColor(expected) == Rgba8::FromColor(actual)) return ::testing::AssertionSuccess();
  auto text = [](Color c) {
    Rgba8 b = Rgba8::FromColor(c);
    return "(" + std::to_string(b.r) + ", " + std::to_string(b.g) + ", " + std::to_string(b.b) + ", " +
           std::to_string(b.a) + ")";
  };
  return ::testing::AssertionFailure() << "expected " << text(expected) << ", got " << text(actual);
}

TEST(ColorUtils, ColorNumbersReadAsHtmlColourTexts) {
  struct Case {
    int value;
    Color expected;
    const char* why;
  };
  // The number is written in hex without leading zeros, and the count of digits picks the form:
  // three for RGB, four for RGBA, six for RRGGBB, eight for RRGGBBAA. Short forms double each
  // digit, so 0xF00F becomes FF 00 00 FF. Any other count gives black, except for the special
  // value 1. A negative number has its top bit set and so always fills eight digits.
  const Case cases[] = {
      {1, Color::white(), "1 is untinted, though \"#1\" is no colour text"},
      {0xFF0000, Color::red(), "#FF0000"},
      {0x12AB34, Bytes(0x12, 0xAB, 0x34), "#12AB34"},
      {0xFFF, Color::white(), "#FFF: one digit a channel"},
      {0xF00F, Color::red(), "#F00F: four digits carry alpha"},
      {0xF008, Bytes(255, 0, 0, 0x88), "#F008"},
      {0x00FF00, Bytes(255, 255, 0, 0), "green loses its leading zeros and reads as #FF00"},
      {static_cast<int>(0xFF00007Fu), Bytes(255, 0, 0, 0x7F), "negative: the 8-digit RRGGBBAA form"},
      {-1, Color::white(), "#FFFFFFFF"},
      {INT_MIN, Bytes(0x80, 0, 0, 0), "#80000000"},
      {0, Color::black(), "#0 is no colour"},
      {2, Color::black(), "#2 is no colour"},
      {0x12, Color::black(), "two digits"},
      {0x12345, Color::black(), "five digits"},
      {0x1234567, Color::black(), "seven digits"},
  };
  for (const Case& c : cases) EXPECT_TRUE(SameBytes(c.expected, ColorUtils::ColorFromInt(c.value))) << c.why;
}

TEST(ColorUtils, HtmlColourTextForms) {
  // Lower-case digits are accepted, and each one is doubled: a becomes AA.
  EXPECT_TRUE(SameBytes(Bytes(0xAA, 0xBB, 0xCC), *ColorUtils::ParseHtmlColor("#abc")));
  EXPECT_TRUE(SameBytes(Bytes(0x11, 0x22, 0x33, 0x44), *ColorUtils::ParseHtmlColor("#11223344")));
  // These fail for having no digits, no leading #, letters beyond F, five or nine digits, or a
  // space inside. Failure is an empty optional, not a default colour.
  for (const char* bad : {"", "#", "FFF", "#GGG", "#FFFFF", "#FFFFFFFFF", "#FF 000"})
    EXPECT_FALSE(ColorUtils::ParseHtmlColor(bad).has_value()) << bad;
}

TEST(ColorUtils, ColorToIntIsTheRRGGBBAANumber) {
  // All 32 bits are set for opaque white, which a signed int reads as -1. Any red byte of 0x80 or
  // more makes the number negative in the same way.
  EXPECT_EQ(ColorUtils::ColorToInt(Color::white()), -1);
  EXPECT_EQ(ColorUtils::ColorToInt(Color::clear()), 0);
  EXPECT_EQ(ColorUtils::ColorToInt(Color::red()), static_cast<int>(0xFF0000FFu));
  EXPECT_EQ(ColorUtils::ColorToInt(Bytes(0x12, 0x34, 0x56, 0x78)), 0x12345678);
  // 2.0 clamps to FF, -1.0 clamps to 00, and 0.5 * 255 = 127.5 rounds up to 80.
  EXPECT_EQ(ColorUtils::ColorToInt({2.0f, -1.0f, 0.5f, 1.0f}), static_cast<int>(0xFF0080FFu))
      << "bytes clamp and round";

  // Every red byte here is at least 16, so the number keeps all eight hex digits and can be read
  // back with its alpha.
  for (Color c : {Color::white(), Bytes(16, 0, 0, 0), Bytes(0xC0, 0x10, 0x20, 0x80), Bytes(255, 200, 3, 0)})
    EXPECT_TRUE(SameBytes(c, ColorUtils::ColorFromInt(ColorUtils::ColorToInt(c))));
  // The number is 0x0F2030FF, which is written as the seven digits F2030FF. Seven digits are no
  // colour form, so black comes back.
  Color darkRed = Bytes(0x0F, 0x20, 0x30);
  EXPECT_FALSE(SameBytes(darkRed, ColorUtils::ColorFromInt(ColorUtils::ColorToInt(darkRed))))
      << "a red byte below 16 loses its leading zero";
}

TEST(ColorExtensions, ChannelsTruncateToBytes) {
  Color c{0.999f, 1.0f, 0.2f, 0.6f};
  // 0.999 * 255 is about 254.7 and is cut to 254; rounding, as ColorToInt does, would give 255.
  EXPECT_EQ(ColorExtensions::R(c), 254);
  EXPECT_EQ(ColorExtensions::G(c), 255);
  EXPECT_EQ(ColorExtensions::B(c), 51);
  EXPECT_EQ(ColorExtensions::A(c), 153);
  EXPECT_FLOAT_EQ(ColorUtils::FromArgb(255, 510, 0, 0).r, 2.0f) << "FromArgb does not clamp";
}

TEST(ColorExtensions, HueOfPrimariesTiesAndGrey) {
  struct Case {
    Color c;
    float hue;
  };
  // Hue is in degrees. Where red leads, the formula adds 6 before scaling by 60 and takes 360 off
  // a result above 360: the orange row gives about 390.1 - 360 = 30.1, while pure red gives
  // exactly 360 and is left there. Greys have no spread between channels and get 0.
  const Case cases[] = {
      {Color::red(), 360},  // the red formula lands on 360 and stays there
      {Color::green(), 120},
      {Color::blue(), 240},
      {Color::grey(), 0},
      {Color::black(), 0},
      {{1, 1, 0, 1}, 60},  // red and green tie: green's formula
      {{0, 1, 1, 1}, 180},
      {{1, 0, 1, 1}, 300},  // ties with blue: blue's formula
      {Bytes(255, 128, 0), (1.0f + 6.0f - 127.0f / 255.0f) * 60.0f - 360.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(ColorExtensions::GetHue(c.c), c.hue, 1e-3f) << c.hue;
}

TEST(ColorUtils, HsvOfBlackAndWhite) {
  // The outputs start at -1, which no valid result uses, so a value left unwritten would show up.
  double h = -1, s = -1, v = -1;
  ColorUtils::ColorToHSV(Color::black(), h, s, v);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(v, 0.0);
  ColorUtils::ColorToHSV(Color::white(), h, s, v);
  EXPECT_EQ(h, 0.0);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(v, 1.0);
  // The largest byte is 200 and the smallest 50, so saturation is 1 - 50 / 200 = 0.75 and value is
  // 200 / 255.
  ColorUtils::ColorToHSV(Bytes(200, 50, 100), h, s, v);
  EXPECT_DOUBLE_EQ(s, 1.0 - 50.0 / 200.0);
  EXPECT_DOUBLE_EQ(v, 200.0 / 255.0);
}

TEST(ColorUtils, HsvSectors) {
  EXPECT_TRUE(SameBytes(Color::red(), ColorUtils::ColorFromHSV(360, 1, 1))) << "sector 6 is sector 0";
  EXPECT_TRUE(SameBytes(Color::green(), ColorUtils::ColorFromHSV(120, 1, 1)));
  // -30 / 60 = -0.5 rounds down to -1, and that sector is treated as the sixth one. The colour is
  // the same as for 330 degrees, with blue halfway at 128.
  EXPECT_TRUE(SameBytes(Bytes(255, 0, 128), ColorUtils::ColorFromHSV(-30, 1, 1)))
      << "negative hues fall in the last sector";
  // With no saturation the hue has no effect, so 77 is arbitrary and all three channels equal the
  // value.
  EXPECT_TRUE(SameBytes(Bytes(128, 128, 128), ColorUtils::ColorFromHSV(77, 0, 128 / 255.0)));
  EXPECT_TRUE(SameBytes(Color::white(), ColorUtils::ColorFromHSV(0, -0.5, 1.4))) << "kept within bytes";
  EXPECT_EQ(ColorUtils::ColorFromHSV(0, 0, 0).a, 1.0f);
}

TEST(ColorUtils, HsvRoundTripsKeepEveryByte) {
  // The list mixes greys, which have no hue, with very dark and nearly white colours, where an
  // error of one byte shows most easily.
  const Color colours[] = {Color::black(),     Color::white(),       Bytes(90, 90, 90),  Color::red(),
                           Bytes(255, 128, 0), Bytes(12, 200, 99),   Bytes(17, 34, 250), Bytes(200, 10, 180),
                           Bytes(1, 2, 3),     Bytes(254, 253, 200), Bytes(0, 255, 254)};
  for (Color c : colours) {
    double h = 0, s = 0, v = 0;
    ColorUtils::ColorToHSV(c, h, s, v);
    EXPECT_TRUE(SameBytes(c, ColorUtils::ColorFromHSV(h, s, v))) << "hue " << h;
  }
}

TEST(ColorExtensions, AdjustHsvShiftsAndMakesOpaque) {
  // The input alpha of 0.5 is lost because the result is rebuilt from HSV, which carries no alpha
  // and comes back opaque.
  EXPECT_TRUE(SameBytes(Color::green(), ColorExtensions::AdjustHSV({1, 0, 0, 0.5f}, 120, 0, 0)));
  // Red has value 1, and 1 - 127 / 255 = 128 / 255, which is the expected red byte.
  EXPECT_TRUE(SameBytes(Bytes(128, 0, 0), ColorExtensions::AdjustHSV(Color::red(), 0, 0, -127 / 255.0)));
}

TEST(ColorExtensions, BrightnessTowardsBlackOrWhite) {
  Color c{0.999f, 0.5f, 0.2f, 0.6f};  // bytes 254, 127, 51, alpha 153
  EXPECT_TRUE(SameBytes(Bytes(0, 0, 0, 153), ColorExtensions::AdjustBrightness(c, -1)));
  EXPECT_TRUE(SameBytes(Bytes(255, 255, 255, 153), ColorExtensions::AdjustBrightness(c, 1)));
  // Even an amount of 0 passes through whole bytes, so 0.999 comes back as 254 / 255 and not
  // unchanged.
  Color same = ColorExtensions::AdjustBrightness(c, 0);
  EXPECT_FLOAT_EQ(same.r, 254 / 255.0f) << "whole byte steps";
  EXPECT_FLOAT_EQ(same.g, 127 / 255.0f);
  Color darker = ColorExtensions::AdjustBrightness(c, -0.5f);
  EXPECT_FLOAT_EQ(darker.r, 127 / 255.0f);
  EXPECT_FLOAT_EQ(darker.g, 63 / 255.0f) << "127 * 0.5 truncated";
  // Lightening moves each byte by a share of its distance to 255: blue goes from 51 to 51 + 204 *
  // 0.5 = 153.
  Color lighter = ColorExtensions::AdjustBrightness(c, 0.5f);
  EXPECT_FLOAT_EQ(lighter.g, 191 / 255.0f) << "127 + 128 * 0.5";
  EXPECT_FLOAT_EQ(lighter.b, 153 / 255.0f);

  // The result is not a graded scale: white gives 1, but lowering blue to just 0.99 already gives
  // 0.
  EXPECT_EQ(ColorExtensions::GetBrightness(Color::white()), 1);
  EXPECT_EQ(ColorExtensions::GetBrightness({1, 1, 0.99f, 1}), 0);
  EXPECT_FLOAT_EQ(ColorExtensions::SetAlpha(Color::red(), 0.25f).a, 0.25f);
}

TEST(ColorExtensions, DominantChannelAndComparisons) {
  // 0, 1 and 2 name red, green and blue. 3 means that the highest value is shared, so no channel
  // leads.
  EXPECT_EQ(ColorExtensions::GetDominantChannel({1, 0.5f, 0}), 0);
  EXPECT_EQ(ColorExtensions::GetDominantChannel({0, 1, 0.5f}), 1);
  EXPECT_EQ(ColorExtensions::GetDominantChannel({0.2f, 0.3f, 0.9f}), 2);
  EXPECT_EQ(ColorExtensions::GetDominantChannel({1, 1, 0}), 3);
  EXPECT_EQ(ColorExtensions::GetDominantChannel(Color::grey()), 3);
  // Yellow and grey both have a shared maximum and yield 3, so they compare as equal although
  // their hues differ.
  EXPECT_TRUE(ColorExtensions::ColorHueComparison({1, 1, 0}, Color::grey()));
  EXPECT_FALSE(ColorExtensions::ColorHueComparison(Color::red(), Color::blue()));
  // The channels differ by 0.3, 0.4 and 0, a straight-line distance of 0.5. The limits 0.51 and
  // 0.49 lie just on either side of it.
  EXPECT_TRUE(ColorExtensions::ColorComparison({0.5f, 0.5f, 0.5f, 0}, {0.8f, 0.9f, 0.5f, 1}, 0.51f)) << "alpha ignored";
  EXPECT_FALSE(ColorExtensions::ColorComparison({0.5f, 0.5f, 0.5f, 1}, {0.8f, 0.9f, 0.5f, 1}, 0.49f));
}

TEST(ColorUtils, LerpGradientBlendsKeysAtTheTargetsTimes) {
  Gradient g1(Color::red(), Color::blue());
  Gradient g2(Color::green(), Color::white());
  g2.SetKeys({{Color::green(), 0}, {Color::white(), 1}}, {{0.0f, 0}, {0.5f, 1}});
  Gradient target;
  // The target's key times differ from those of both sources on purpose. Keys are paired by index,
  // and only their colours and alphas are blended; the target's times must survive.
  target.SetKeys({{Color::black(), 0.2f}, {Color::black(), 0.8f}}, {{1, 0.1f}, {1, 0.9f}});

  ColorUtils::LerpGradient(target, g1, g2, 0);
  EXPECT_EQ(target.colorKeys()[0].color, Color::red());
  EXPECT_EQ(target.colorKeys()[1].color, Color::blue());
  EXPECT_FLOAT_EQ(target.colorKeys()[1].time, 0.8f);
  EXPECT_FLOAT_EQ(target.alphaKeys()[0].time, 0.1f);
  EXPECT_FLOAT_EQ(target.alphaKeys()[0].alpha, 1.0f);

  ColorUtils::LerpGradient(target, g1, g2, 7);  // clamped to the far end
  EXPECT_EQ(target.colorKeys()[0].color, Color::green());
  EXPECT_EQ(target.colorKeys()[1].color, Color::white());
  EXPECT_FLOAT_EQ(target.alphaKeys()[1].alpha, 0.5f);
  EXPECT_FLOAT_EQ(target.alphaKeys()[1].time, 0.9f);

  ColorUtils::LerpGradient(target, g1, g2, 0.5f);
  // Halfway between red and green each of the two channels is 0.5. The first alpha key runs from 1
  // in g1 to 0 in g2, which gives 0.5 as well.
  EXPECT_EQ(target.colorKeys()[0].color, Color(0.5f, 0.5f, 0, 1));
  EXPECT_FLOAT_EQ(target.alphaKeys()[0].alpha, 0.5f);
}

TEST(ColorUtils, LerpGradientLeavesMismatchedGradientsAlone) {
  Gradient g1(Color::red(), Color::blue());
  Gradient three;
  three.SetKeys({{Color::green(), 0}, {Color::green(), 0.5f}, {Color::green(), 1}}, {{1, 0}, {1, 0.5f}, {1, 1}});
  Gradient fewAlphas;
  fewAlphas.SetKeys({{Color::green(), 0}, {Color::green(), 1}}, {{1, 0}});
  Gradient target(Color::black(), Color::black());
  // A blend of 1 would turn the target fully green, so black keys prove that it was not touched.
  // Three colour keys against two, or one alpha key against two, is enough to refuse the blend.
  ColorUtils::LerpGradient(target, g1, three, 1);
  EXPECT_EQ(target.colorKeys()[0].color, Color::black());
  ColorUtils::LerpGradient(target, g1, fewAlphas, 1);
  EXPECT_EQ(target.colorKeys()[0].color, Color::black());
  EXPECT_EQ(target.alphaKeys().size(), 2u);
}

}  // namespace
}  // namespace slamvik
