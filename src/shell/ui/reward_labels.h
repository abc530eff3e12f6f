#pragma once
// Small reward effects: a plus-sign label flown out of its parent, an XP label counted up
// while an animation plays, and a random jolt of an object. Times are scaled seconds.

#include <string>
#include <tuple>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class WinEffect final : public Component {
 public:
  // What a layout file may set and call.
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"Move", &WinEffect::Move}}; }
  static constexpr float FirstSeconds = 0.75f;
  static constexpr float SecondSeconds = 1.25f;
  Ref<ui::RectTransform> rectTransform;  // the parent's rectangle
  void Awake() override;
  void Move();
};

class XpEffect final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() { return std::tuple{JsonField{"targetValue", &XpEffect::targetValue}}; }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"label", &XpEffect::label}, ui::LayoutRef{"animator", &XpEffect::animator}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"Move", &XpEffect::Move}, ui::LayoutCall{"UpdateLabel", &XpEffect::UpdateLabel}};
  }
  static constexpr float AnimationSpeed = 0.5f;
  Ref<ui::Text> label;
  Ref<Animator> animator;
  float targetValue = 0;
  void Move(float speed);  // speed: seconds of the count
  void UpdateLabel(float value);
  // "+" and the value rounded up to a whole number.
  static std::string LabelText(float value);
};

// Shakes while `shakeTimer` is 0 or more, the offsets adding up frame by frame; at rest it
// holds the local position it had at creation (`startPos` is a local position). Callers reach
// it as CameraShake::Current() and do nothing when there is none.
class CameraShake final : public SingleInstance<CameraShake> {
 public:
  static constexpr float HorizontalShare = 0.3f;
  float shakeTimer = 0;  // seconds of shake left
  float shakeAmount = 0;
  Vector3 startPos;
  void Awake() override;
  void Update() override;
  void ShakeCamera(float shakePwr, float shakeDur) {
    shakeAmount = shakePwr;
    shakeTimer = shakeDur;
  }
};

}  // namespace slamvik
