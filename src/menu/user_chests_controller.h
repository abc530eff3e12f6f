#pragma once
// The menu's four pack slots: marks packs whose timer has run out as ready, draws the slots
// on the menu and inside the detail popup whenever the profile's slots change, and runs the
// speed-up advert of one pack at a time. A speed-up is applied only when its advert completes
// and the pack is still in a slot; a failed advert forgets the pack.

#include <memory>
#include <tuple>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/layout_types.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class UserChest;
class PackSlotController;

class UserChestsController final : public SingleInstance<UserChestsController> {
 public:
  static auto LayoutRefs() {
    using C = UserChestsController;
    return std::tuple{ui::LayoutRef{"packSlots", &C::packSlots}, ui::LayoutRef{"noPacksHint", &C::noPacksHint}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"Btn_ShowUserChestPopup", &UserChestsController::Btn_ShowUserChestPopup}};
  }

  void Awake() override;
  void Start();

  // The pack is (still) in one of the profile's slots.
  static bool InSlots(const UserChest* chest);
  // No pack in the slots is unlocking.
  bool CanUnlock() const;
  // Packs whose unlock moment has passed become ready.
  void UpdateUserChests();
  void DrawUserChests();
  // Asks for the speed-up advert of that pack (nothing when it was sped up already or the
  // advert is refused).
  void RequestSpeedUp(std::shared_ptr<UserChest> userChest);
  // The first pack opens its detail popup; with none the no-packs hint shows.
  void Btn_ShowUserChestPopup();

  std::vector<Ref<PackSlotController>> packSlots;
  std::vector<Ref<PackSlotController>> popupPackSlots;  // the detail popup's, found at Start
  std::shared_ptr<UserChest> speedUpRequestedOnChest;
  Ref<Animator> noPacksHint;

 private:
  Routine SpeedUpAfterWait(std::shared_ptr<UserChest> chest);
  void Refresh();
};

}  // namespace slamvik
