#pragma once
// Interface objects that turn, wander, follow another rectangle, or tween into and out of a
// card's close-up; a row of animators played in turn. Times are scaled seconds.

#include <tuple>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "src/slamvik.h"

namespace slamvik {

// Clockwise about the screen axis for a positive speed.
class AutoRotate final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() { return std::tuple{JsonField{"speed", &AutoRotate::speed}}; }
  float speed = 0;  // degrees per second
  void Update() override;
};

class RotateObject final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"xSpeed", &RotateObject::xSpeed}, JsonField{"ySpeed", &RotateObject::ySpeed},
                      JsonField{"zSpeed", &RotateObject::zSpeed}};
  }
  float xSpeed = 0, ySpeed = 0, zSpeed = 0;  // degrees per second
  Space relativeTo = Space::Self;
  void Update() override;
};

// Wanders within `amount` of where it was when shown.
class RandomMotion final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"amount", &RandomMotion::amount}, JsonField{"motionTime", &RandomMotion::motionTime}};
  }
  float amount = 0;
  float motionTime = 0;  // seconds per leg
  Vector3 origPosition, prevPosition, nextPosition;
  float timer = 0, t = 0;
  void OnEnable() override;
  void Update() override;

 private:
  void NewPoint();
};

class FollowTransform final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() { return std::tuple{JsonField{"offset", &FollowTransform::offset}}; }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"image", &FollowTransform::image},
                      ui::LayoutRef{"target", &FollowTransform::target}};
  }
  Ref<ui::Image> image;
  Ref<ui::RectTransform> target;
  Vector3 offset;
  Ref<ui::RectTransform> rectTransform;
  void Awake() override { rectTransform = GetComponent<ui::RectTransform>(); }
  void Update() override;
};

class CardTransition final : public Component {
 public:
  static constexpr float Seconds = 0.15f;
  static constexpr float CloseUpScale = 1.45f;
  void PlayerCardTransition(float pos_x, float pos_y, float pos_z);
  void RestoreOriginalTransform(float scale_x, float scale_y, float scale_z, float pos_x, float pos_y, float pos_z);
};

class LockedTierAnimator final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"waitBetween", &LockedTierAnimator::waitBetween},
                      JsonField{"waitEnd", &LockedTierAnimator::waitEnd}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"PlayAnimation", &LockedTierAnimator::PlayAnimation}}; }
  float waitBetween = 0;  // seconds
  float waitEnd = 0.5f;   // not read
  std::vector<Ref<Animator>> _animators;
  void Start() override;
  void PlayAnimation();

 private:
  Routine PlayRoutine();
};

}  // namespace slamvik
