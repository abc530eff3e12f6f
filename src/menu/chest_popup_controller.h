#pragma once
// The pack's detail popup: the pack's art, its name by rarity, and what can be done with it
// now. Locked: start its timer (only while no other pack unlocks) or open it for its full
// cash price. Unlocking: the time left (seconds in the last hour), one speed-up by a reward
// advert, or open it for cash by the time left. Ready: open it. Every opening goes through a
// short modal wait and checks afterwards that the pack is still in its slot. Layout
// content/UI/Popups/PackDetail.

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/shell/single_instance.h"
#include "src/shell/ui/panel_opener.h"
#include "src/slamvik.h"

namespace slamvik {

class UserChest;
class PackSlotAnimator;
class PackSlotController;

class ChestPopupController final : public SingleInstance<ChestPopupController> {
 public:
  static constexpr const char* LayoutPath = "UI/Popups/PackDetail";
  static constexpr float RearEffectScale = 45, FrontEffectScale = 40;

  static constexpr auto JsonFields() {
    using C = ChestPopupController;
    return std::tuple{JsonField{"bgSprites", &C::bgSprites}, JsonField{"rearEffects", &C::rearEffects},
                      JsonField{"frontEffects", &C::frontEffects}};
  }
  static auto LayoutRefs() {
    using C = ChestPopupController;
    using ui::LayoutRef;
    return std::tuple{LayoutRef{"panelOpener", &C::panelOpener},
                      LayoutRef{"startUnlockButton", &C::startUnlockButton},
                      LayoutRef{"startSpeedUpButton", &C::startSpeedUpButton},
                      LayoutRef{"unlockNowButton", &C::unlockNowButton},
                      LayoutRef{"paidUnlockNowButton", &C::paidUnlockNowButton},
                      LayoutRef{"timer", &C::timer},
                      LayoutRef{"readyToUnlock", &C::readyToUnlock},
                      LayoutRef{"packImage", &C::packImage},
                      LayoutRef{"packLabeImage", &C::packLabeImage},
                      LayoutRef{"title", &C::title},
                      LayoutRef{"lockedTimeLabel", &C::lockedTimeLabel},
                      LayoutRef{"lockedCostLabel", &C::lockedCostLabel},
                      LayoutRef{"unlockTimeLabel", &C::unlockTimeLabel},
                      LayoutRef{"unlockCostLabel", &C::unlockCostLabel},
                      LayoutRef{"packSlotAnimator", &C::packSlotAnimator},
                      LayoutRef{"popupPackSlots", &C::popupPackSlots},
                      LayoutRef{"bg", &C::bg},
                      LayoutRef{"rearEffectHolder", &C::rearEffectHolder},
                      LayoutRef{"frontEffectHolder", &C::frontEffectHolder}};
  }
  static auto LayoutCalls() {
    using C = ChestPopupController;
    return std::tuple{ui::LayoutCall{"StartUnlocking", &C::StartUnlocking},
                      ui::LayoutCall{"SpeedUp", &C::SpeedUp},
                      ui::LayoutCall{"PaidUnlock", &C::PaidUnlock},
                      ui::LayoutCall{"UnlockNow", &C::UnlockNow},
                      ui::LayoutCall{"DestroyParticleEffect", &C::DestroyParticleEffect},
                      ui::LayoutCall{"ClosePanel", &C::ClosePanel}};
  }

  void Awake() override;

  // Draws the pack, opens the popup when it is not shown, and focuses the pack's slot.
  void ShowPanel(std::shared_ptr<UserChest> chest);
  void Draw(std::shared_ptr<UserChest> chest);
  // The remembered pack's art and state again (the slots changed while the popup shows).
  void RedrawChest();
  void StartUnlocking();
  void SpeedUp();
  void PaidUnlock();
  void UnlockNow();
  void DestroyParticleEffect();
  void ClosePanel();
  bool Showing() const { return panelOpener && panelOpener->panelOpen; }

  Ref<PanelOpener> panelOpener;
  std::shared_ptr<UserChest> userChest;
  DateTime unlockTime;
  Ref<ui::Button> startUnlockButton, startSpeedUpButton, unlockNowButton, paidUnlockNowButton;
  Ref<GameObject> timer, readyToUnlock;
  Ref<ui::Image> packImage, packLabeImage, bg;
  Ref<ui::Text> title, lockedTimeLabel, lockedCostLabel, unlockTimeLabel, unlockCostLabel;
  Ref<PackSlotAnimator> packSlotAnimator;
  std::vector<Ref<PackSlotController>> popupPackSlots;
  std::vector<std::shared_ptr<const Sprite>> bgSprites;                    // by rarity - 1
  std::vector<std::shared_ptr<const Template>> rearEffects, frontEffects;  // by rarity - 1
  Ref<GameObject> rearEffectHolder, frontEffectHolder;
  int packRarity = 0;
  std::vector<Ref<GameObject>> particleEffect;  // the effects placed for the pack shown

 private:
  void DrawArt();
  void DrawStatus(bool raiseUpdate);
  void ShowState(bool ready, bool unlocking);
  void RestartCountdown();
  Routine Countdown();
  // The modal wait, then `open` on the pack if it is still in a slot; the popup closes when
  // `open` opened it (or the pack has gone meanwhile).
  Routine OpenAfterWait(std::shared_ptr<UserChest> chest, bool paid);
  RoutineHandle countdown_;
};

}  // namespace slamvik
