/*
 * Derives a player's rating and height from the catalogue fields and turns the look enums into
 * names. Both height methods go through SplitHeight, so they read the text alike.
 */
#include "src/profile/player.h"

#include "engine/culture/number_format.h"
#include "src/shell/maths.h"

namespace slamvik {

namespace {
struct HeightParts {
  int feet = 0;
  int inches = 0;
  bool hasInches = false;
};

// The part after the point is whole inches, not a decimal fraction: "6.11" gives 6 and 11, hence
// 83 inches. Without a point, the whole text is taken as feet.
HeightParts SplitHeight(const std::string& height) {
  HeightParts parts;
  size_t dot = height.find('.');
  std::string_view text = height;
  parts.feet = Culture::ParseInt(text.substr(0, dot)).value_or(0);
  if (dot != std::string::npos) {
    parts.hasInches = true;
    parts.inches = Culture::ParseInt(text.substr(dot + 1)).value_or(0);
  }
  return parts;
}
}  // namespace

int Player::GetAverageStats() const {
  // Summed as double so the quarter parts survive until rounding: 282 / 4 = 70.5 gives 70, and 286
  // / 4 = 71.5 gives 72.
  double sum = static_cast<double>(Speed) + Jumping + Handling + Shooting;
  return Maths::RoundToEven(sum / 4.0);
}

int Player::GetHeightInches() const {
  HeightParts parts = SplitHeight(Height);
  return parts.feet * 12 + parts.inches;
}

std::string Player::GetHeight() const {
  HeightParts parts = SplitHeight(Height);
  return std::to_string(parts.feet) + "ft " + (parts.hasInches ? std::to_string(parts.inches) : "0") + "\"";
}

const char* Player::BodyTypeName(BodyType type) {
  switch (type) {
    case BodyType::Male_Normal:
      return "Male_Normal";
    case BodyType::Male_OldSchool:
      return "Male_OldSchool";
    case BodyType::Male_Large:
      return "Male_Large";
    case BodyType::Female_Normal:
      return "Female_Normal";
  }
  // Reached only by a number outside the enum.
  return "";
}

const char* Player::ExpressionName(Expression expression) {
  switch (expression) {
    case Expression::Normal:
      return "Normal";
    case Expression::Happy:
      return "Happy";
    case Expression::Smug:
      return "Smug";
    case Expression::Shocked:
      return "Shocked";
    case Expression::Angry:
      return "Angry";
    case Expression::Dead:
      return "Dead";
  }
  return "";
}

}  // namespace slamvik
