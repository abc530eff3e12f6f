#pragma once
// The sealed pack of the pack-opening popup: it bobs until tapped, then plays its "Open"
// animation (whose events call Effect and Effect2), its two halves fly apart, and the popup
// starts the reveal.

#include <tuple>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "src/slamvik.h"

namespace slamvik {

class PackCard final : public Component {
 public:
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"shakeStrength", &PackCard::shakeStrength},
                      JsonField{"shakeDuration", &PackCard::shakeDuration},
                      JsonField{"animate", &PackCard::animate},
                      JsonField{"sineHeight", &PackCard::sineHeight},
                      JsonField{"SineSpeed", &PackCard::SineSpeed},
                      JsonField{"ripSpeed", &PackCard::ripSpeed}};
  }
  static auto LayoutRefs() {
    using P = PackCard;
    return std::tuple{ui::LayoutRef{"button", &P::button},
                      ui::LayoutRef{"packSprites", &P::packSprites},
                      ui::LayoutRef{"packlabelSprites", &P::packlabelSprites},
                      ui::LayoutRef{"topMask", &P::topMask},
                      ui::LayoutRef{"bottomMask", &P::bottomMask},
                      ui::LayoutRef{"effects", &P::effects},
                      ui::LayoutRef{"animator", &P::animator}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"Open", &PackCard::Open}, ui::LayoutCall{"Effect", &PackCard::Effect},
                      ui::LayoutCall{"Effect2", &PackCard::Effect2}};
  }
  static constexpr float OpenDelay = 0.75f;    // from the tap to the halves flying
  static constexpr float RevealDelay = 0.15f;  // from the halves' flight to the reveal

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update();

  // Takes the art of the catalogue pack of that id ("Rookie" art for none); nothing changes
  // when the art is missing.
  void Draw(int packId);
  void Open();
  void Effect();
  void Effect2();

  float shakeStrength = 10, shakeDuration = 0.3f;
  Ref<ui::Button> button;
  std::vector<Ref<ui::Image>> packSprites, packlabelSprites;
  Ref<ui::RectTransform> topMask, bottomMask;
  std::vector<Ref<GameObject>> effects;  // one per pack id
  bool animate = true;
  float sineHeight = 5, SineSpeed = 2, ripSpeed = 2;
  Ref<Animator> animator;
  int id = 0;
  bool opening = false;

 private:
  Routine Opening();
  Vector3 rest_;
  float sineTime_ = 0;
};

}  // namespace slamvik
