/*
 * Runs three small effects: a label tweened away from its parent's origin, a number counted up,
 * and a shake. The first two hand their motion to tweens once Move is called; the shake counts
 * down its own timer in Update.
 */
#include "src/shell/ui/reward_labels.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/motion_tweens.h"

namespace slamvik {

void WinEffect::Awake() {
  Transform* parent = transform().parent();
  rectTransform = parent ? parent->gameObject().GetComponent<ui::RectTransform>() : nullptr;
}

void WinEffect::Move() {
  if (!rectTransform) return;
  Vector2 size = rectTransform->size();
  Vector3 scale = rectTransform->transform().localScale();
  transform().SetLocalPosition({0, 0, 0});
  // A quarter of the parent's scaled size to the left and up, then half as far again: a 200 by 100
  // parent at scale 1 gives (-50, 25), then (-75, 37.5).
  Vector3 first(-0.25f * size.x * scale.x, 0.25f * size.y * scale.y, 0);
  MotionTweens::Sequence()
      .Append(MotionTweens::MoveLocal(transform(), first, FirstSeconds).SetEase(Ease::InBack))
      .Append(MotionTweens::MoveLocal(transform(), first * 1.5f, SecondSeconds));
}

std::string XpEffect::LabelText(float value) { return "+" + std::to_string(static_cast<long long>(std::ceil(value))); }

void XpEffect::UpdateLabel(float value) {
  if (label) label->SetText(LabelText(value));
}

void XpEffect::Move(float speed) {
  // The tween may call back after this component is gone, so the callback tests a Ref.
  Ref<XpEffect> self(this);
  MotionTweens::Value<float>(this, 0.0f, targetValue, speed, [self](float v) {
    if (self) self->UpdateLabel(v);
  });
  if (animator) {
    animator->SetSpeed(AnimationSpeed);
    animator->SetTrigger("Move");
  }
}

void CameraShake::Awake() {
  if (!ClaimInstance()) return;
  // Zeroed before it is recorded, so the shake comes to rest at the parent's origin.
  transform().SetLocalPosition({0, 0, 0});
  startPos = transform().localPosition();
}

void CameraShake::Update() {
  if (shakeTimer >= 0) {
    Vector2 p = Random::insideUnitCircle();
    Vector3 pos = transform().position();
    transform().SetPosition({pos.x + HorizontalShare * shakeAmount * p.x, pos.y + shakeAmount * p.y, pos.z});
    shakeTimer -= Time::deltaTime();
    return;
  }
  transform().SetLocalPosition(startPos);
}

}  // namespace slamvik
