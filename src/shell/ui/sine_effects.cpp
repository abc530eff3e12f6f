/*
 * Animates interface objects by writing values taken from a sine of the game clock. Where a
 * resting position, scale or colour matters, Awake captures it, and Update then computes the whole
 * value from the clock instead of adding to the last frame, so errors don't build up. Objects with
 * equal speeds stay in step because they share one clock.
 */
#include "src/shell/ui/sine_effects.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace slamvik {

namespace {
float Wave(float speed) { return std::sin(Time::time() * speed); }
}  // namespace

void SwayEffect::Awake() {
  if (!rectTransform) rectTransform = GetComponent<ui::RectTransform>();
  if (rectTransform) currentPosition = rectTransform->anchoredPosition3D();
  // Spreads copies out of step: a speed of 2 becomes something from 1.9 to 2.1.
  if (randomiseSpeed) {
    speedH = Random::Range(speedH - 0.1f, speedH + 0.1f);
    speedW = Random::Range(speedW - 0.1f, speedW + 0.1f);
  }
}

void SwayEffect::Update() {
  if (!rectTransform) return;
  float x = currentPosition.x, y = currentPosition.y;
  // A non-zero amplitude replaces the captured coordinate, so the swing centres on 0; a zero one
  // holds that axis where Awake found it.
  if (height != 0) y = height * Wave(speedH);
  if (width != 0) x = width * Wave(speedW);
  rectTransform->SetAnchoredPosition({x, y});
}

void SineCustomMove::Awake() {
  if (!rt) rt = GetComponent<ui::RectTransform>();
  ui::RectTransform* parent = rt ? rt->parentRect() : nullptr;
  Vector2 size = parent ? parent->sizeDelta() : Vector2(0, 0);
  // The path is a diagonal sized by the parent: 200 by 100 gives (-200, 100) to (200, -100).
  start = {-size.x, size.y};
  finish = {size.x, -size.y};
}

void SineCustomMove::Update() {
  if (!move || !rt) return;
  // Clamping drops the sine's negative half, so the object rests at start for half of each cycle.
  float s = Mathf::Clamp01(Wave(speed));
  rt->SetAnchoredPosition(start + (finish - start) * s);
}

void MoveSinWave::Awake() {
  if (!rectTransform) rectTransform = GetComponent<ui::RectTransform>();
  currentPosition = transform().localPosition();
  startY = currentPosition.y;
}

void MoveSinWave::Update() {
  Vector3 p = transform().localPosition();
  if (move) {
    transform().SetLocalPosition({p.x, startY + height * Wave(speed), p.z});
    ySet = false;
  } else if (!ySet) {
    transform().SetLocalPosition({p.x, startY, p.z});
    // Restores the height once after move goes off, then leaves y free for other code.
    ySet = true;
  }
}

void ScaleSine::Awake() {
  Vector3 s = transform().localScale();
  startScale = {s.x, s.y};
}

void ScaleSine::Update() {
  float a = scale ? amount * Wave(speed) : 0;
  transform().SetLocalScale({startScale.x + a, startScale.y + a, 0});
}

void CardSwayEffect::Awake() {
  if (!rectTransform) rectTransform = GetComponent<ui::RectTransform>();
  rot = Quaternion(TiltX, 0, 0, 1);
}

void CardSwayEffect::Update() {
  rot.y = swayAmplitude * Wave(swaySpeed) * Mathf::PI / 180.0f;
  // With w fixed at 1 the components don't have unit length, so they are normalised to form a
  // rotation.
  transform().SetLocalRotation(Quaternion(TiltX, rot.y, 0, 1).normalized());
}

void SineGlow::Awake() {
  if (!image) image = GetComponent<ui::Image>();
  if (!image) return;
  currentColor = image->color();
  initialised = true;
}

void SineGlow::Update() {
  if (!glow || !initialised || !image) return;
  Color c = currentColor;
  c.a = startAlpha + amount * Wave(speed);
  image->SetColor(c);
}

void SineGlow::Stop() {
  // Cleared first, or the next Update would overwrite the zero alpha.
  glow = false;
  if (!image) return;
  Color c = image->color();
  c.a = 0;
  image->SetColor(c);
}

void ImageEffects::Update() {
  if (!img) return;
  Color c = img->color();
  // With strength 0.3 the alpha runs between 0.1 and 0.7.
  c.a = strength * Wave(speed) + BaseAlpha;
  img->SetColor(c);
}

}  // namespace slamvik
