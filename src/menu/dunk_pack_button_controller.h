#pragma once
// The dunk-counter pack: every `requiredDunks` dunks the user claims a pack. The bar fills
// towards the count (once it is visible); a tap before the count says how many dunks are
// still needed. A claim locks the button, holds the modal wait, and then in one frame resets
// the counter and opens the pack, so a run ending in the wait keeps the dunks and a claim
// opens one pack only.

#include <tuple>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

class DunkPackButtonController final : public Component {
 public:
  static constexpr auto JsonFields() {
    using D = DunkPackButtonController;
    return std::tuple{JsonField{"requiredDunks", &D::requiredDunks},
                      JsonField{"progressAnimationRate", &D::progressAnimationRate},
                      JsonField{"pack", &D::pack},
                      JsonField{"orangeBar", &D::orangeBar},
                      JsonField{"greenBar", &D::greenBar},
                      JsonField{"animateBar", &D::animateBar}};
  }
  static auto LayoutRefs() {
    using D = DunkPackButtonController;
    using ui::LayoutRef;
    return std::tuple{LayoutRef{"button", &D::button},
                      LayoutRef{"progressBarFill", &D::progressBarFill},
                      LayoutRef{"currentDunksLabel", &D::currentDunksLabel},
                      LayoutRef{"dunkPackUnavailableObjects", &D::dunkPackUnavailableObjects},
                      LayoutRef{"dunkPackAvailableObjects", &D::dunkPackAvailableObjects},
                      LayoutRef{"notEnoughDunksAnimator", &D::notEnoughDunksAnimator},
                      LayoutRef{"dunksNeededTxt", &D::dunksNeededTxt}};
  }
  static auto LayoutCalls() {
    using D = DunkPackButtonController;
    return std::tuple{ui::LayoutCall{"ButtonClick", &D::ButtonClick}, ui::LayoutCall{"ClaimPack", &D::ClaimPack},
                      ui::LayoutCall{"ShowBar", &D::ShowBar}, ui::LayoutCall{"HideBar", &D::HideBar}};
  }
  static constexpr float BarDelaySeconds = 0.3f;

  void Awake() override;
  void Start();

  // The count, the label and which objects show; then the bar.
  void Refresh();
  void ButtonClick();
  // The modal wait, then the counter reset and the pack opened in one frame.
  void ClaimPack();
  void ObjectVisible(bool visible);
  void ShowBar() { ObjectVisible(true); }
  void HideBar() { ObjectVisible(false); }
  bool Claiming() const { return static_cast<bool>(claim_); }

  bool packAvailable = false;
  int requiredDunks = 15;
  float progressAnimationRate = 1;  // fill per second
  int pack = 2;                     // the catalogue pack given for dunks
  Ref<ui::Button> button;
  Ref<ui::Image> progressBarFill;
  Ref<ui::Text> currentDunksLabel, dunksNeededTxt;
  std::vector<Ref<GameObject>> dunkPackUnavailableObjects, dunkPackAvailableObjects;
  Ref<Animator> notEnoughDunksAnimator;
  Color orangeBar{1, 1, 1}, greenBar{0.3f, 0.9f, 0.3f};
  bool animateBar = true;  // a bar update waits until the bar is visible
  bool barVisible = true;

 private:
  int Dunks() const;
  void UpdateBar();
  Routine FillBar(float target);
  Routine Claim();
  RoutineHandle bar_, claim_;
  bool barPending_ = false;
};

}  // namespace slamvik
