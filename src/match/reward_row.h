#pragma once
// One row of the shoot-out's reward ladder: the reward of one shot position, drawn as a
// player card, an item card, a coin or cash pile with its amount, or a pack; with the
// not-claimed overlay and the row's animations (Idle, Made, Missed on the shot animator;
// Grow, Shrink on the row's own).

#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "src/profile/bundle.h"
#include "src/slamvik.h"

namespace engine {
class Animator;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace slamvik {

class RewardRow final : public Component {
 public:
  enum class CardState { Inactive, Active, NotClaimed };
  static constexpr float NotClaimedFadeSeconds = 0.3f;

  static auto LayoutRefs() {
    using R = RewardRow;
    using ui::LayoutRef;
    return std::tuple{LayoutRef{"image", &R::image},
                      LayoutRef{"packFrontImg", &R::packFrontImg},
                      LayoutRef{"quantityLabel", &R::quantityLabel},
                      LayoutRef{"playerQuantityLabel", &R::playerQuantityLabel},
                      LayoutRef{"itemCard", &R::itemCard},
                      LayoutRef{"playerItemCard", &R::playerItemCard},
                      LayoutRef{"confetti", &R::confetti},
                      LayoutRef{"shotAnimator", &R::shotAnimator},
                      LayoutRef{"animator", &R::animator},
                      LayoutRef{"notClaimedCanvas", &R::notClaimedCanvas}};
  }

  // Shows the entry; `claimed` has no effect.
  void SetReward(const BundleItem& entry, bool claimed = false);
  // A row with no entry (a reward set shorter than the ladder): nothing shows.
  void SetEmpty();
  // true: the overlay fades in; false: gone at once.
  void SetNotClaimed(bool notClaimed);
  void Animate_ShotIdle();
  void Animate_ShotMade();
  void Animate_ShotMissed();
  void Animate_Grow();
  void Animate_Shrink();
  // A new run's row: the overlay gone at once, shrunk and idle.
  void ResetRow();

  bool hasEntry() const { return hasEntry_; }

  CardState cardState = CardState::Inactive;  // nothing reads it
  Ref<ui::Image> image, packFrontImg;
  Ref<ui::Text> quantityLabel, playerQuantityLabel;
  Ref<GameObject> itemCard, playerItemCard, confetti;
  Ref<Animator> shotAnimator, animator;
  Ref<ui::CanvasGroup> notClaimedCanvas;
  BundleItem item;

 private:
  void HideAll();
  bool hasEntry_ = false;
};

}  // namespace slamvik
