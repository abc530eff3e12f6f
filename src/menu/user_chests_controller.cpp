/*
 * Keeps the drawn pack slots in step with the profile's packs and applies a speed-up once its
 * advert has been watched. A change of the profile's slots leads to Refresh, which first marks the
 * packs that are due and then draws, so the slots show the new state. A speed-up starts in
 * RequestSpeedUp, waits in speedUpRequestedOnChest for the advert's end, and finishes in
 * SpeedUpAfterWait.
 */
#include "src/menu/user_chests_controller.h"

#include <algorithm>

#include "engine/culture/date_format.h"
#include "src/menu/chest_popup_controller.h"
#include "src/menu/pack_slot_controller.h"
#include "src/online/game_time.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_chest.h"
#include "src/shell/ad_manager.h"
#include "src/shell/ui/wait_for_server.h"

namespace slamvik {

namespace {
constexpr int SlotCount = 4;
constexpr int SpeedUp = static_cast<int>(AdManager::RewardAdType::SpeedUp);

// Null while no profile holder exists; each caller checks for that before reading the slots.
const std::vector<std::shared_ptr<UserChest>>* Slots() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder ? &holder->ProfileData->userChests : nullptr;
}
}  // namespace

// Compares addresses, not contents, so an equal pack held in another object does not count. A null
// pack is in no slot.
bool UserChestsController::InSlots(const UserChest* chest) {
  const auto* slots = Slots();
  return chest && slots && std::any_of(slots->begin(), slots->end(), [&](const auto& s) { return s.get() == chest; });
}

void UserChestsController::Awake() {
  if (!ClaimInstance()) return;
  Listen(MainGameDataHolder::OnUserChestsUpdated, [this] { Refresh(); });
  Listen(AdManager::OnRewardAdCompleted, [this](int type) {
    if (type != SpeedUp || !speedUpRequestedOnChest) return;
    // The pack moves into the routine and the field is emptied, so a second completion event finds
    // nothing to apply.
    StartRoutine(SpeedUpAfterWait(std::move(speedUpRequestedOnChest)));
    speedUpRequestedOnChest = nullptr;
  });
  // A refused or failed advert leaves nothing to apply later.
  Listen(AdManager::OnRewardAdFailed, [this](int type) {
    if (type == SpeedUp) speedUpRequestedOnChest = nullptr;
  });
}

void UserChestsController::Start() {
  if (popupPackSlots.empty())
    if (ChestPopupController* popup = ChestPopupController::Current()) popupPackSlots = popup->popupPackSlots;
  Refresh();
}

void UserChestsController::Refresh() {
  UpdateUserChests();
  DrawUserChests();
}

// Also true when there is no profile holder, and empty slots are passed over.
bool UserChestsController::CanUnlock() const {
  const auto* slots = Slots();
  return !slots || std::none_of(slots->begin(), slots->end(), [](const auto& s) { return s && s->Unlocking; });
}

void UserChestsController::UpdateUserChests() {
  const auto* slots = Slots();
  if (!slots) return;
  const DateTime now = GameTime::Now();
  for (const auto& chest : *slots) {
    if (!chest || chest->UnlocksAt.empty() || !chest->Unlocking) continue;
    std::optional<DateTime> at = Culture::ParseDateTime(chest->UnlocksAt);
    // A time that does not read stays as it is: the popup's own countdown treats it as now.
    if (!at || *at == DateTime::MinValue() || !(*at < now)) continue;
    chest->Unlocking = false;
    chest->Unlockable = true;
  }
}

// Each slot index is drawn in both lists, and an index without a pack draws null. With two packs,
// indices 2 and 3 get null, so a slot whose pack has gone is redrawn too.
void UserChestsController::DrawUserChests() {
  const auto* slots = Slots();
  for (int i = 0; i < SlotCount; ++i) {
    std::shared_ptr<UserChest> chest;
    if (slots && i < static_cast<int>(slots->size())) chest = (*slots)[static_cast<size_t>(i)];
    for (const auto* list : {&packSlots, &popupPackSlots})
      if (i < static_cast<int>(list->size()))
        if (PackSlotController* slot = (*list)[static_cast<size_t>(i)].get()) slot->Draw(chest);
  }
}

void UserChestsController::RequestSpeedUp(std::shared_ptr<UserChest> userChest) {
  if (!userChest || userChest->SpedUp) return;
  // The pack is remembered only when the advert request is accepted.
  if (AdManager::Current()->RequestRewardAd(SpeedUp)) speedUpRequestedOnChest = std::move(userChest);
}

// Holding the shared pointer keeps the pack alive during the wait even if the profile drops it.
// The slot check has to come after the wait, since the slots may change until then.
Routine UserChestsController::SpeedUpAfterWait(std::shared_ptr<UserChest> chest) {
  WaitForServer::Current()->Wait(-1, -1);
  co_await WaitWhile{[] { return WaitForServer::Current()->waiting; }};
  // Opened for cash (or otherwise gone) while the advert played: nothing to speed up.
  if (!InSlots(chest.get())) co_return;
  chest->SpeedUp();
  // The popup is redrawn only while it shows this very pack; one opened for another pack is left
  // alone.
  if (ChestPopupController* popup = ChestPopupController::Current();
      popup && popup->Showing() && popup->userChest == chest)
    popup->Draw(chest);
}

void UserChestsController::Btn_ShowUserChestPopup() {
  const auto* slots = Slots();
  if (slots && !slots->empty() && slots->front()) {
    if (ChestPopupController* popup = ChestPopupController::Current()) popup->ShowPanel(slots->front());
    // Returns even when no popup exists, so the hint stays away while the first slot holds a pack.
    return;
  }
  if (noPacksHint && noPacksHint->gameObject().activeInHierarchy()) noPacksHint->SetTrigger("Show");
}

}  // namespace slamvik
