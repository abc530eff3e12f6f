/*
 * Shakes an image and sends hops through a row of objects or the characters of a text. Routines
 * pace each effect, while in the two waves tweens started with growing delays do the moving. An
 * interrupted routine skips its own ending, so StopWave and OnDisable also clear the flags or
 * handles that would block the next start.
 */
#include "src/shell/ui/shake_and_wave.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/motion_tweens.h"
#include "engine/tween/value_tweens.h"

namespace slamvik {

void ShakeImage::Awake() {
  if (!rectTransform) rectTransform = GetComponent<ui::RectTransform>();
}

void ShakeImage::StartShake() { StartRoutine(ShakeRoutine()); }

Routine ShakeImage::ShakeRoutine() {
  float timer = 0;
  while (timer < shakeTimer) {
    // Set, not added up, so the shake stays within shakeAmount of the anchored origin.
    if (rectTransform) rectTransform->SetAnchoredPosition(Random::insideUnitCircle() * shakeAmount);
    timer += Time::deltaTime();
    co_await WaitForEndOfFrame{};
  }
  transform().SetLocalPosition(originalPos);
}

void ShakeImage::ResetPosition() {
  // Stopped first, or a running shake would move the image again on its next frame.
  StopAllRoutines();
  transform().SetLocalPosition(originalPos);
}

// Ends at the value it started from, so a move eased with it goes out and comes back in one run.
AnimationCurve WaveEffect::HopCurve() { return AnimationCurve({Keyframe{0, 0}, Keyframe{0.5f, 1}, Keyframe{1, 0}}); }

void WaveEffect::OnEnable() {
  StopWave();
  if (onAwake) Wave();
}

void WaveEffect::Wave() {
  if (gameObject().activeInHierarchy()) StartRoutine(WaveRoutine());
}

Routine WaveEffect::WaveRoutine() {
  if (waving) co_return;
  waving = true;
  do {
    float d = 0;
    for (auto& hopper : objects) {
      if (!hopper) continue;
      // Each hop starts half a hop after the one before: with waveSpeed 0.4 and three objects the
      // delays are 0, 0.2 and 0.4, and the parent's pulse follows at 0.6.
      MotionTweens::MoveLocalY(hopper->transform(), height, waveSpeed).SetEase(movementCurve).SetDelay(d);
      d += waveSpeed * 0.5f;
    }
    if (parent) MotionTweens::Scale(parent->transform(), PulseScale, PulseSeconds).SetEase(scaleCurve).SetDelay(d);
    co_await WaitForSeconds{d + CycleRest};
  } while (loop);
  waving = false;
}

void WaveEffect::StopWave() {
  StopAllRoutines();
  // Tweens are killed before the reset, or they would overwrite it.
  MotionTweens::Kill(&gameObject());
  if (parent) {
    MotionTweens::Kill(&parent->gameObject());
    parent->transform().SetLocalScale({1, 1, 1});
  }
  for (auto& hopper : objects) {
    if (!hopper) continue;
    MotionTweens::Kill(&hopper->gameObject());
    Vector2 p = hopper->anchoredPosition();
    hopper->SetAnchoredPosition({p.x, 0});
  }
  waving = false;
}

void WaveText::Awake() {
  if (!m_TextComponent) m_TextComponent = GetComponent<ui::Text>();
}

void WaveText::Wave() {
  if (waveCoroutine || !gameObject().activeInHierarchy()) return;
  waveCoroutine = StartRoutine(WaveRoutine());
}

Routine WaveText::WaveRoutine() {
  co_await WaitForFixedUpdate{};
  co_await WaitForFixedUpdate{};
  float d = 0;
  if (canWave && m_TextComponent) {
    canWave = false;
    Ref<ui::Text> text = m_TextComponent;
    for (int i = 0; i < text->characterCount(); ++i) {
      if (!text->characterVisible(i)) continue;
      float back = waveSpeed;
      ValueTweens::CharacterOffset(*text, i, {0, height, 0}, waveSpeed).SetDelay(d).OnComplete([text, i, back] {
        if (text) ValueTweens::CharacterOffset(*text, i, {0, 0, 0}, back);
      });
      d += waveSpeed * 0.5f;
    }
    // Leaves time for the last character to rise and return: with waveSpeed 0.2 and 5 visible
    // characters d is 0.5 + 0.4 = 0.9, while the last return is due to end at 0.8.
    d += waveSpeed * 2;
    repeatDelay = d;
  } else {
    d = repeatDelay;
  }
  co_await WaitForSeconds{d};
  ResetOffsets();
  waveCoroutine = RoutineHandle();
  canWave = true;
}

void WaveText::ResetOffsets() {
  if (!m_TextComponent) return;
  for (int i = 0; i < m_TextComponent->characterCount(); ++i) m_TextComponent->SetCharacterOffset(i, {0, 0, 0});
}

void WaveText::OnDisable() {
  StopAllRoutines();
  // A handle left set here would make Wave return at once from then on.
  waveCoroutine = RoutineHandle();
  canWave = true;
}

}  // namespace slamvik
