#pragma once
// Interface objects that move, pulse, sway and glow on sines of the game clock (seconds
// since start; it stops while the time scale is 0). Each reads only its own settings.

#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "src/slamvik.h"

namespace slamvik {

class SwayEffect final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"height", &SwayEffect::height}, JsonField{"width", &SwayEffect::width},
                      JsonField{"speedH", &SwayEffect::speedH}, JsonField{"speedW", &SwayEffect::speedW},
                      JsonField{"randomiseSpeed", &SwayEffect::randomiseSpeed}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"rectTransform", &SwayEffect::rectTransform}}; }
  float height = 0, width = 0;   // amplitudes, canvas units
  float speedH = 0, speedW = 0;  // radians per second
  bool randomiseSpeed = false;
  Vector3 currentPosition;
  Ref<ui::RectTransform> rectTransform;
  void Awake() override;
  void Update() override;
};

class SineCustomMove final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"move", &SineCustomMove::move}, JsonField{"speed", &SineCustomMove::speed}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"rt", &SineCustomMove::rt}}; }
  bool move = false;
  float speed = 0;
  Ref<ui::RectTransform> rt;
  Vector2 start, finish;
  void Awake() override;
  void Update() override;
};

class MoveSinWave final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"move", &MoveSinWave::move}, JsonField{"height", &MoveSinWave::height},
                      JsonField{"speed", &MoveSinWave::speed}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"rectTransform", &MoveSinWave::rectTransform}}; }
  bool move = false;
  float height = 5, speed = 2;
  Ref<ui::RectTransform> rectTransform;
  float startY = 0;
  Vector3 currentPosition;
  bool ySet = false;
  void Awake() override;
  void Update() override;
};

class ScaleSine final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"scale", &ScaleSine::scale}, JsonField{"amount", &ScaleSine::amount},
                      JsonField{"speed", &ScaleSine::speed}};
  }
  bool scale = true;
  float amount = 0.2f, speed = 2;
  Vector2 startScale;
  void Awake() override;
  void Update() override;
};

class CardSwayEffect final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"swaySpeed", &CardSwayEffect::swaySpeed},
                      JsonField{"swayAmplitude", &CardSwayEffect::swayAmplitude}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"rectTransform", &CardSwayEffect::rectTransform}}; }
  static constexpr float TiltX = 0.04363323f;  // the quaternion's x: a 5-degree lean
  float swaySpeed = 5;
  float swayAmplitude = 15;  // degrees
  Quaternion rot{0, 0, 0, 1};
  Ref<ui::RectTransform> rectTransform;
  void Awake() override;
  void Update() override;
};

class SineGlow final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"glow", &SineGlow::glow}, JsonField{"amount", &SineGlow::amount},
                      JsonField{"startAlpha", &SineGlow::startAlpha}, JsonField{"speed", &SineGlow::speed}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"image", &SineGlow::image}}; }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"Stop", &SineGlow::Stop}}; }
  bool glow = false;
  Ref<ui::Image> image;
  float amount = 5, startAlpha = 0, speed = 2;
  Color currentColor;
  bool initialised = false;
  void Awake() override;
  void Update() override;
  void Stop();
};

class ImageEffects final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"playOnEnable", &ImageEffects::playOnEnable}, JsonField{"speed", &ImageEffects::speed},
                      JsonField{"strength", &ImageEffects::strength}};
  }
  enum class Effects { Breathe = 0 };
  static constexpr float BaseAlpha = 0.4f;
  Effects effect = Effects::Breathe;
  bool playOnEnable = false;  // not read
  float speed = 0, strength = 0;
  Ref<ui::Image> img;
  void Awake() override { img = GetComponent<ui::Image>(); }
  void Update() override;
};

}  // namespace slamvik
