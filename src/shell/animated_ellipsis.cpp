/*
 * Update adds up smoothed frame time, moves the dot count one step per updateTime and rewrites the
 * label, while SetText replaces the base text in front of the dots.
 */
#include "src/shell/animated_ellipsis.h"

#include "engine/core/time.h"

namespace slamvik {

void AnimatedEllipsis::Awake() {
  if (!textComponent) textComponent = GetComponent<ui::Text>();
}

void AnimatedEllipsis::Update() {
  if (text.empty() && !animateEmptyString) return;
  timer_ += Time::smoothDeltaTime();
  if (timer_ >= updateTime) {
    timer_ = 0;
    // With characters at 3 the count runs 0, 1, 2, 3, 0.
    dots_ = dots_ < characters ? dots_ + 1 : 0;
  }
  Show();
}

void AnimatedEllipsis::SetText(std::string_view value) {
  text = std::string(value);
  if (text.empty()) {
    dots_ = 0;
    if (ui::Text* label = textComponent) label->SetText("");
  }
}

void AnimatedEllipsis::Show() {
  if (ui::Text* label = textComponent) label->SetText(text + std::string(static_cast<size_t>(dots_), '.'));
}

}  // namespace slamvik
