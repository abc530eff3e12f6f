/*
 * Animates the bar and its labels with tweens that share `this` as their key, so one Kill stops
 * the fill, the comparison bar and the counting label together. SetRating stores the stat and
 * UpdateCurrentStat settles the bar on it. SetComparison runs against that stored rating without
 * changing it, so showing the rating again undoes the comparison.
 */
#include "src/lockerroom/stat_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/value_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace slamvik {

namespace {
float ClampFill(float r) { return std::clamp(r, StatBar::MinFill, StatBar::MaxFill); }
}  // namespace

int StatBar::LabelFor(float r) { return std::clamp(static_cast<int>(std::lround(r * 100.0f)), MinLabel, MaxLabel); }

std::string StatBar::ChangeText(int change) {
  if (change == 0) return "";
  return (change > 0 ? "+" : "") + std::to_string(change);
}

void StatBar::OnEnable() { UpdateCurrentStat(rating); }

void StatBar::SetRating(int value) {
  rating = static_cast<float>(value) / 100.0f;
  UpdateCurrentStat(rating);
}

void StatBar::UpdateCurrentStat(float r) {
  // The tweens stop before the bars are cleared, or a comparison still running would fill them
  // again on its next step.
  ValueTweens::Kill(this);
  if (ui::Image* bar = increaseBar) bar->SetFillAmount(0);
  if (ui::Image* bar = decreaseBar) bar->SetFillAmount(0);
  ShowChange(0);
  ui::Image* main = progressBar;
  // A hidden bar gets its final values at once; a visible one slides from its present fill while
  // the number jumps straight to the new stat.
  if (!gameObject().activeInHierarchy() || !main) return Show(r);
  if (ui::Text* label = progressLabel) label->SetText(std::to_string(LabelFor(r)));
  TweenFill(main->fillAmount(), ClampFill(r), speed);
}

void StatBar::Show(float r) {
  if (ui::Image* main = progressBar) main->SetFillAmount(ClampFill(r));
  if (ui::Text* label = progressLabel) label->SetText(std::to_string(LabelFor(r)));
}

void StatBar::TweenFill(float from, float to, float seconds) {
  ValueTweens::Value<float>(this, from, to, seconds, [this](float v) {
    if (ui::Image* main = progressBar) main->SetFillAmount(v);
  });
}

void StatBar::ShowChange(float value) {
  ui::Text* label = changeLabel;
  if (!label) return;
  const int shown = static_cast<int>(value);  // truncated while it counts
  label->SetText(ChangeText(shown));
  if (shown != 0) label->SetColor(shown > 0 ? IncreaseColor : DecreaseColor);
}

void StatBar::SetComparison(int change) {
  ValueTweens::Kill(this);
  const float target = rating + static_cast<float>(change) / 100.0f;
  ui::Image* main = progressBar;
  const float from = main ? main->fillAmount() : ClampFill(rating);
  // With a rating of 0.60 and a change of -7, the red bar stands at 0.60 while the main fill
  // slides to 0.53. With +4, the green bar grows from 0.60 to 0.64 and the main fill returns to
  // 0.60.
  if (change <= 0) {
    if (ui::Image* bar = decreaseBar) bar->SetFillAmount(rating);
    TweenFill(from, ClampFill(target), speed);
  } else {
    ValueTweens::Value<float>(this, rating, target, ComparisonSeconds, [this](float v) {
      if (ui::Image* bar = increaseBar) bar->SetFillAmount(v);
    });
    TweenFill(from, ClampFill(rating), speed);
  }
  ValueTweens::Value<float>(this, 0.0f, static_cast<float>(change), ComparisonSeconds,
                            [this](float v) { ShowChange(v); });
}

}  // namespace slamvik
