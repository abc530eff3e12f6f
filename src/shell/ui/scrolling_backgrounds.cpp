/*
 * Drives four kinds of background motion. ScrollingBackground emits bars in batches and keeps Refs
 * to them; a bar moves itself and, once far enough out, asks its background to remove it, while
 * speed changes go from the background to each listed bar. ScrollingImage leapfrogs a picture and
 * its copy, BackgroundScroller shifts a texture offset, and CycleChildObjects shows its children
 * in turn. These last three share no state with the bars.
 */
#include "src/shell/ui/scrolling_backgrounds.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/motion_tweens.h"
#include "engine/ui/graphic.h"

namespace slamvik {

void BarParticle::StartBar(float speed_x, float speed_y, bool left, ScrollingBackground* background) {
  // baseSpeed keeps the drawn speed, so later factors scale from it and do not compound: 0.5 and
  // then 2 on a bar of 100 aim at 50 and then 200.
  speed = baseSpeed = Random::Range(speed_x, speed_y);
  direction = left ? Vector3(1, 0, 0) : Vector3(-1, 0, 0);
  scrollingBackground = background;
}

void BarParticle::Update() {
  transform().Translate(direction * (speed * Time::deltaTime()), Space::Self);
  if (std::fabs(transform().localPosition().x) > LeaveDistance && scrollingBackground)
    scrollingBackground->DestroyBar(*this);
}

void BarParticle::ChangeSpeed(float factor) {
  if (gameObject().activeInHierarchy()) StartRoutine(ChangeRoutine(baseSpeed * factor));
}

Routine BarParticle::ChangeRoutine(float target) {
  float t = 0;
  while (t < ChangeSeconds) {
    // The share of the remaining gap closed per frame grows from 0 to nearly 1. At 2.5 s each
    // frame closes half of it, so the speed is close to the target well before the 5 s are over.
    speed += (target - speed) * Mathf::Clamp01(t / ChangeSeconds);
    co_await NextFrame{};
    t += Time::deltaTime();
  }
  speed = target;
}

void ScrollingBackground::InitScrollingBackground() {
  // Runs once: a repeat call after a speed change would record the changed values as the base.
  if (initialised) return;
  initialised = true;
  baseSpeed = speed;
  baseEmissionTime = emissionTime;
  baseEmissionRate = emissionRate;
}

void ScrollingBackground::Update() {
  timeSinceLastEmission += Time::deltaTime();
  // The limit is tested before a batch, not per bar: with maxBars 10, 9 bars listed and a rate of
  // 5, the list grows to 14.
  if (emit && timeSinceLastEmission >= emissionTime && static_cast<int>(bars.size()) < maxBars) {
    for (int i = 0; i < emissionRate; ++i) Emit();
    timeSinceLastEmission = 0;
  }
}

void ScrollingBackground::Emit() {
  if (!barPrefab) return;
  float v = Random::value();
  // Bars of the left emitter move right and those of the right emitter move left; each side gets
  // about half.
  bool left = v > 0.5f;
  GameObject* emitter = left ? leftEmitter.get() : rightEmitter.get();
  if (!emitter) return;
  GameObject* bar = Instantiate(*barPrefab, &emitter->transform());
  bar->transform().SetLocalPosition({0, Random::Range(-yOffset, yOffset), 0});
  bar->transform().SetLocalScale({Random::Range(width.x, width.y), Random::Range(height.x, height.y), 1});
  if (auto* image = bar->GetComponent<ui::Image>()) {
    Color c = gradient.Evaluate(Random::value());
    c.a = Random::Range(opacity.x, opacity.y);
    image->SetColor(c);
  }
  auto* particle = bar->GetComponent<BarParticle>();
  if (!particle) particle = bar->AddComponent<BarParticle>();
  particle->StartBar(speed.x, speed.y, left, this);
  bars.emplace_back(particle);
}

void ScrollingBackground::DestroyBar(BarParticle& bar) {
  // Also drops Refs whose bar is already gone, which would otherwise count toward maxBars.
  std::erase_if(bars, [&](const Ref<BarParticle>& b) { return !b || b.get() == &bar; });
  Destroy(&bar.gameObject());
}

void ScrollingBackground::ClearBars() {
  // Without this the next Update could refill the list. Nothing in this class sets emit back to
  // true.
  emit = false;
  for (auto& bar : bars)
    if (bar) Destroy(&bar->gameObject());
  bars.clear();
}

void ScrollingBackground::ChangeAll(float factor) {
  for (auto& bar : bars)
    if (bar) bar->ChangeSpeed(factor);
  // This is the range for bars yet to be emitted; the listed ones ease over through their own
  // routines.
  speed = baseSpeed * factor;
}

void ScrollingBackground::SlowDownBars() {
  ChangeAll(slowDownFactor);
  // Whole-number division: a base rate of 5 gives 2, and a base rate of 1 gives 0, which emits
  // nothing.
  emissionRate = baseEmissionRate / 2;
  emissionTime = baseEmissionTime + SlowEmissionPause;
}

void ScrollingBackground::SpeedUpBars() {
  ChangeAll(speedUpFactor);
  emissionRate = baseEmissionRate * FastEmissionRate;
  emissionTime = baseEmissionTime;
}

void ScrollingBackground::ResetSpeed() {
  ChangeAll(1);
  emissionRate = baseEmissionRate;
  emissionTime = baseEmissionTime;
}

void ScrollingImage::Start() {
  if (!_transform) _transform = GetComponent<ui::RectTransform>();
  if (_transform) {
    Vector2 size = _transform->sizeDelta();
    Vector3 p = _transform->transform().position();
    // Measured once, a full size away from the position on each side: x 0 and width 800 give -800
    // and 800.
    leftEdge = p.x - size.x;
    rightEdge = p.x + size.x;
    topEdge = p.y + size.y;
    bottomEdge = p.y - size.y;
  }
  if (!ImageObject) return;
  first = ImageObject;
  GameObject* copy = GameObject::Create(ImageObject->name() + " copy", &transform());
  auto& rect = *copy->AddComponent<ui::RectTransform>();
  rect.SetAnchors(ImageObject->anchorMin(), ImageObject->anchorMax());
  rect.SetPivot(ImageObject->pivot());
  rect.SetSizeDelta(ImageObject->sizeDelta());
  if (auto* source = ImageObject->gameObject().GetComponent<ui::Image>()) {
    auto* image = copy->AddComponent<ui::Image>();
    image->SetSprite(source->sprite());
    image->SetColor(source->color());
    image->SetType(source->type());
    image->SetMaterial(source->material());
    image->SetEnabled(true);
  }
  second = &rect;
  Vector3 f = first->transform().localPosition();
  Vector2 fs = first->sizeDelta();
  bool vertical = direction == ScrollDirection::Up || direction == ScrollDirection::Down;
  // The copy goes above first or to its right. Update keeps that order by swapping the two Refs
  // whenever one picture jumps over the other.
  second->transform().SetLocalPosition(vertical ? Vector3(f.x + offset.x, f.y + fs.y + offset.y, f.z + offset.z)
                                                : Vector3(f.x + fs.x + offset.x, f.y + offset.y, f.z + offset.z));
}

void ScrollingImage::Update() {
  if (!first || !second) return;
  Vector3 step;
  float d = speed * Time::deltaTime();
  switch (direction) {
    case ScrollDirection::Left:
      step = {-d, 0, 0};
      break;
    case ScrollDirection::Right:
      step = {d, 0, 0};
      break;
    case ScrollDirection::Up:
      step = {0, d, 0};
      break;
    case ScrollDirection::Down:
      step = {0, -d, 0};
      break;
  }
  auto pos = [](const Ref<ui::RectTransform>& r) { return r->transform().localPosition(); };
  auto place = [](const Ref<ui::RectTransform>& r, Vector3 p) { r->transform().SetLocalPosition(p); };
  first->transform().Translate(step, Space::Self);
  Vector3 a = pos(first), b = pos(second);
  Vector2 as = first->sizeDelta(), bs = second->sizeDelta();
  // Down and Left push first out: with leftEdge -800 and a width of 800 it jumps to the far side
  // of second once its x is below -1200.
  if (direction == ScrollDirection::Down && bottomEdge > a.y + as.y / 2) {
    place(first, {a.x + offset.x, b.y + bs.y + offset.y, a.z + offset.z});
    std::swap(first, second);
  } else if (direction == ScrollDirection::Left && leftEdge > a.x + as.x / 2) {
    place(first, {b.x + bs.x + offset.x, a.y + offset.y, a.z + offset.z});
    std::swap(first, second);
  }
  second->transform().Translate(step, Space::Self);
  a = pos(first);
  b = pos(second);
  as = first->sizeDelta();
  bs = second->sizeDelta();
  // Up and Right push second out instead, so it goes below or to the left of first and takes over
  // that role.
  if (direction == ScrollDirection::Up && topEdge < b.y - bs.y / 2) {
    place(second, {b.x + offset.x, a.y - as.y + offset.y, b.z + offset.z});
    std::swap(first, second);
  } else if (direction == ScrollDirection::Right && rightEdge < b.x - bs.x / 2) {
    place(second, {a.x - as.x + offset.x, b.y + offset.y, b.z + offset.z});
    std::swap(first, second);
  }
}

void BackgroundScroller::Start() {
  if (!image) image = GetComponent<ui::Image>();
  if (!image) return;
  // A clone, so that the moving offset does not reach other images using the same material.
  materialInstance = image->material() ? image->material()->Clone() : std::make_shared<Material>();
  image->SetMaterial(materialInstance);
}

void BackgroundScroller::Update() {
  if (!materialInstance) return;
  materialInstance->SetMainTextureOffset(materialInstance->mainTextureOffset() +
                                         scrollingSpeed * Time::unscaledDeltaTime());
}

void CycleChildObjects::Update() {
  int count = transform().childCount();
  if (count == 0) return;
  timer += Time::deltaTime();
  if (timer < cycleTime) return;
  timer = 0;
  int previous = currentIndex;
  // With 3 children the index runs 1, 2, 0; the modulo also brings it back into range if children
  // were removed.
  currentIndex = (currentIndex + 1) % count;
  Show(previous);
}

void CycleChildObjects::Show(int previous) {
  int count = transform().childCount();
  bool fading = fade && count > 1;
  for (int i = 0; i < count; ++i) {
    GameObject& child = transform().GetChild(i)->gameObject();
    if (i == currentIndex) {
      child.SetActive(true);
      if (auto* g = fading ? child.GetComponent<ui::Graphic>() : nullptr) {
        // Starts as transparent white, which replaces any tint the child had.
        g->SetColor(Color(1, 1, 1, 0));
        MotionTweens::Fade(*g, 1, fadeTime);
      }
    } else if (fading && i == previous && child.activeSelf()) {
      // The outgoing child stays active until its fade ends; the Ref covers a child destroyed
      // before then.
      Ref<GameObject> old = &child;
      if (auto* g = child.GetComponent<ui::Graphic>())
        MotionTweens::Fade(*g, 0, fadeTime).OnComplete([old] {
          if (old) old->SetActive(false);
        });
      else
        child.SetActive(false);
    } else {
      child.SetActive(false);
    }
  }
}

}  // namespace slamvik
