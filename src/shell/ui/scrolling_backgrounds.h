#pragma once
// Endless motion behind the menus: racing bars, a seamless scrolling image, a drifting
// texture and child images taking turns. Speeds are canvas units per second (game time)
// unless said otherwise.

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "src/slamvik.h"

namespace slamvik {

class ScrollingBackground;

// One bar; it leaves (asks its emitter to destroy it) past 10000 units from its emitter.
class BarParticle final : public Component {
 public:
  static constexpr float ChangeSeconds = 5;
  static constexpr float LeaveDistance = 10000;

  float speed = 0;  // units per second
  float baseSpeed = 0;
  Vector3 direction{1, 0, 0};
  Ref<ScrollingBackground> scrollingBackground;

  void StartBar(float speed_x, float speed_y, bool left, ScrollingBackground* background);
  // Eases toward baseSpeed x factor over 5 s; a new change does not stop a running one.
  void ChangeSpeed(float factor);
  void ResetSpeed() { ChangeSpeed(1); }
  void Update() override;

 private:
  Routine ChangeRoutine(float target);
};

// Bars move speed x frame time: the speeds are not turned into a distance per frame from
// the first frame's length (a long first frame made the bars race for good).
class ScrollingBackground final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"speed", &ScrollingBackground::speed},
                      JsonField{"height", &ScrollingBackground::height},
                      JsonField{"width", &ScrollingBackground::width},
                      JsonField{"opacity", &ScrollingBackground::opacity},
                      JsonField{"maxBars", &ScrollingBackground::maxBars},
                      JsonField{"slowDownFactor", &ScrollingBackground::slowDownFactor},
                      JsonField{"speedUpFactor", &ScrollingBackground::speedUpFactor},
                      JsonField{"yOffset", &ScrollingBackground::yOffset},
                      JsonField{"emissionTime", &ScrollingBackground::emissionTime},
                      JsonField{"emissionRate", &ScrollingBackground::emissionRate},
                      JsonField{"emit", &ScrollingBackground::emit}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"barPrefab", &ScrollingBackground::barPrefab},
                      ui::LayoutRef{"leftEmitter", &ScrollingBackground::leftEmitter},
                      ui::LayoutRef{"rightEmitter", &ScrollingBackground::rightEmitter}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"InitScrollingBackground", &ScrollingBackground::InitScrollingBackground},
                      ui::LayoutCall{"ClearBars", &ScrollingBackground::ClearBars},
                      ui::LayoutCall{"SlowDownBars", &ScrollingBackground::SlowDownBars},
                      ui::LayoutCall{"SpeedUpBars", &ScrollingBackground::SpeedUpBars},
                      ui::LayoutCall{"ResetSpeed", &ScrollingBackground::ResetSpeed}};
  }
  static constexpr float SlowEmissionPause = 2;  // seconds added between emissions
  static constexpr int FastEmissionRate = 8;     // times the base rate

  std::shared_ptr<const Template> barPrefab;  // an image with a BarParticle
  Ref<GameObject> leftEmitter, rightEmitter;
  Vector2 speed, height, width, opacity;  // (minimum, maximum) each
  int maxBars = 0;
  float slowDownFactor = 0, speedUpFactor = 0;
  Gradient gradient;
  float yOffset = 942;
  float emissionTime = 0;  // seconds
  int emissionRate = 0;    // bars per emission
  bool emit = true;
  std::vector<Ref<BarParticle>> bars;
  float timeSinceLastEmission = 0;
  Vector2 baseSpeed;
  float baseEmissionTime = 0;
  int baseEmissionRate = 0;
  bool initialised = false;

  void Start() override { InitScrollingBackground(); }
  void Update() override;
  void InitScrollingBackground();
  void ClearBars();
  void SlowDownBars();
  void SpeedUpBars();
  void ResetSpeed();
  void DestroyBar(BarParticle& bar);

 private:
  void Emit();
  void ChangeAll(float factor);
};

class ScrollingImage final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"speed", &ScrollingImage::speed}, JsonField{"offset", &ScrollingImage::offset}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"_transform", &ScrollingImage::_transform},
                      ui::LayoutRef{"ImageObject", &ScrollingImage::ImageObject}};
  }
  enum class ScrollDirection { Left = 0, Right = 1, Up = 2, Down = 3 };
  Ref<ui::RectTransform> _transform;
  float speed = 1;  // units per second
  ScrollDirection direction = ScrollDirection::Left;
  Vector3 offset;
  Ref<ui::RectTransform> ImageObject;
  Ref<ui::RectTransform> first, second;
  float leftEdge = 0, rightEdge = 0, topEdge = 0, bottomEdge = 0;

  void Start() override;
  void Update() override;
};

// Drifts its own copy of the image's material, in real time (it runs on in a pause).
class BackgroundScroller final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"scrollingSpeed", &BackgroundScroller::scrollingSpeed}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"image", &BackgroundScroller::image}}; }
  Vector2 scrollingSpeed;  // texture offset per second
  Ref<ui::Image> image;
  std::shared_ptr<Material> materialInstance;
  void Start() override;
  void Update() override;
};

class CycleChildObjects final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"fade", &CycleChildObjects::fade}, JsonField{"fadeTime", &CycleChildObjects::fadeTime},
                      JsonField{"cycleTime", &CycleChildObjects::cycleTime}};
  }
  bool fade = false;
  float fadeTime = 0.25f;  // seconds
  float cycleTime = 4.6f;  // seconds
  float timer = 0;
  int currentIndex = 0;
  void Update() override;

 private:
  void Show(int previous);
};

}  // namespace slamvik
