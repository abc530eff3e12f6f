#pragma once
// Interface objects that shake, hop in a wave, or wave their text's characters. Times are
// scaled seconds (game time).

#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/tween/animation_curve.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

class ShakeImage final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"shakeTimer", &ShakeImage::shakeTimer},
                      JsonField{"shakeAmount", &ShakeImage::shakeAmount},
                      JsonField{"originalPos", &ShakeImage::originalPos}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"rectTransform", &ShakeImage::rectTransform}}; }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"StartShake", &ShakeImage::StartShake},
                      ui::LayoutCall{"ResetPosition", &ShakeImage::ResetPosition}};
  }
  float shakeTimer = 0;  // seconds a shake lasts
  float shakeAmount = 0;
  Ref<ui::RectTransform> rectTransform;
  Vector3 originalPos;

  void Awake() override;
  void OnDisable() override { ResetPosition(); }
  // Each call runs a shake routine of its own; ResetPosition stops them all.
  void StartShake();
  void ResetPosition();

 private:
  Routine ShakeRoutine();
};

// The hoppers hop one after another, then the parent pulses; the curves carry the way back.
// StopWave ends the hops on the hoppers and the parent too (not only tweens on its own
// object), so every hopper is back at anchored y 0 even in mid-hop.
class WaveEffect final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"height", &WaveEffect::height}, JsonField{"waveSpeed", &WaveEffect::waveSpeed},
                      JsonField{"onAwake", &WaveEffect::onAwake}, JsonField{"loop", &WaveEffect::loop}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"parent", &WaveEffect::parent}, ui::LayoutRef{"objects", &WaveEffect::objects}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"Wave", &WaveEffect::Wave}, ui::LayoutCall{"StopWave", &WaveEffect::StopWave}};
  }
  static constexpr float PulseScale = 1.1f;
  static constexpr float PulseSeconds = 0.6f;
  static constexpr float CycleRest = 1.1f;  // seconds after the last start

  // Up and back: what the waves use until a screen authors its own curves.
  static AnimationCurve HopCurve();

  AnimationCurve movementCurve = HopCurve(), scaleCurve = HopCurve();
  float height = 0;
  float waveSpeed = 0;  // seconds of one hop
  bool onAwake = false;
  bool loop = false;
  Ref<ui::RectTransform> parent;
  std::vector<Ref<ui::RectTransform>> objects;
  bool waving = false;

  void OnEnable() override;
  void OnDisable() override { StopWave(); }
  void Wave();
  void StopWave();

 private:
  Routine WaveRoutine();
};

class WaveText final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"height", &WaveText::height}, JsonField{"waveSpeed", &WaveText::waveSpeed},
                      JsonField{"canWave", &WaveText::canWave}, JsonField{"repeatDelay", &WaveText::repeatDelay}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"m_TextComponent", &WaveText::m_TextComponent}}; }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"Wave", &WaveText::Wave}}; }
  AnimationCurve movementCurve;  // not read
  float height = 0;
  float waveSpeed = 0;  // seconds up, and as long down
  Ref<ui::Text> m_TextComponent;
  bool canWave = true;
  float repeatDelay = 999;  // seconds
  float timer = 0;          // not read
  RoutineHandle waveCoroutine;

  void Awake() override;
  void OnDisable() override;
  void Wave();

 private:
  Routine WaveRoutine();
  void ResetOffsets();
};

}  // namespace slamvik
