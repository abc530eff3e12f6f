#pragma once
// One stat of a player or a team as a filled bar with its number, and a comparison against a
// candidate: a green bar growing past the stat, or a red one left behind as the main fill
// slides down, with the change counted in a label.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace slamvik {

class StatBar final : public Component {
 public:
  // The fill never reads empty or brim-full; the label shows the same bounds.
  static constexpr float MinFill = 0.1f;
  static constexpr float MaxFill = 0.99f;
  static constexpr int MinLabel = 10;
  static constexpr int MaxLabel = 99;
  static constexpr float ComparisonSeconds = 0.2f;
  static constexpr Color IncreaseColor{0, 1, 0, 1};
  static constexpr Color DecreaseColor{1, 0, 0, 1};

  // Whenever the bar is shown it shows its rating again.
  void OnEnable() override;

  // value is the stat, 0..100.
  void SetRating(int value);
  void UpdateCurrentStat(float r);
  // change in stat points, against the current rating.
  void SetComparison(int change);

  // The number shown for a fill fraction: the stat it stands for, clamped. Rounded to the
  // nearest point so that a stat kept as stat / 100 reads back as itself (0.15f * 100 is
  // 15.0000006, which a round-up would show as 16).
  static int LabelFor(float r);
  // "+4", "-7", "" for 0.
  static std::string ChangeText(int change);

  float rating = 0;  // the stat / 100
  Ref<ui::Image> progressBar, increaseBar, decreaseBar;
  Ref<ui::Text> progressLabel, changeLabel;
  float speed = 0.5f;  // seconds of a fill tween

  static constexpr auto JsonFields() { return std::tuple{JsonField{"speed", &StatBar::speed}}; }
  static auto LayoutRefs() {
    return std::tuple{
        ui::LayoutRef{"progressBar", &StatBar::progressBar}, ui::LayoutRef{"increaseBar", &StatBar::increaseBar},
        ui::LayoutRef{"decreaseBar", &StatBar::decreaseBar}, ui::LayoutRef{"progressLabel", &StatBar::progressLabel},
        ui::LayoutRef{"changeLabel", &StatBar::changeLabel}};
  }

 private:
  void Show(float r);
  void ShowChange(float value);
  void TweenFill(float from, float to, float seconds);
};

}  // namespace slamvik
