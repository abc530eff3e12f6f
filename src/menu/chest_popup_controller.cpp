/*
 * Draws one pack's detail popup and carries out what its buttons ask for. ShowPanel draws and
 * opens it; Draw rebuilds art, title, background and effects, while RedrawChest repeats only the
 * art and state. DrawStatus settles the state from the pack's Unlockable and Unlocking flags, and
 * can itself turn an expired timer into a ready pack. While a timer runs, the Countdown routine
 * rereads the unlockTime that DrawStatus stored, and countdown_ holds the one routine in force.
 * Both opening buttons go through OpenAfterWait.
 */
#include "src/menu/chest_popup_controller.h"

#include "engine/culture/date_format.h"
#include "src/menu/pack_slot_animator.h"
#include "src/menu/pack_time_text.h"
#include "src/menu/user_chests_controller.h"
#include "src/online/game_time.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_chest.h"
#include "src/shell/sprite_manager.h"
#include "src/shell/ui/wait_for_server.h"

namespace slamvik {

namespace {
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetShown(ui::Button* b, bool shown) {
  if (b) b->gameObject().SetActive(shown);
}
void SetText(ui::Text* t, const std::string& text) {
  if (t) t->SetText(text);
}
// Returns null outside 1 to 3, which Draw also uses as its range check before indexing by rarity.
const char* TitleOf(int rarity) {
  switch (rarity) {
    case 3:
      return "Epic Pack";
    case 2:
      return "Rare Pack";
    case 1:
      return "Common Pack";
    default:
      return nullptr;
  }
}
constexpr float LastHourRefreshSeconds = 1, RefreshSeconds = 60;  // real time
}  // namespace

void ChestPopupController::Awake() {
  if (!ClaimInstance()) return;
  Listen(MainGameDataHolder::OnUserChestsUpdated, [this] {
    if (Showing()) RedrawChest();
  });
}

void ChestPopupController::ShowPanel(std::shared_ptr<UserChest> chest) {
  Draw(chest);
  if (panelOpener && !panelOpener->panelOpen) panelOpener->BTN_OpenPanel();
  // Slots are compared by pointer, so two packs with the same PackId stay distinct. The index
  // stays -1 when no slot holds this record.
  int index = -1;
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) {
    const auto& slots = holder->ProfileData->userChests;
    for (size_t k = 0; k < slots.size(); ++k)
      if (slots[k] == chest) index = static_cast<int>(k);
  }
  if (packSlotAnimator) packSlotAnimator->SetActivePack(index);
}

void ChestPopupController::ClosePanel() {
  if (countdown_) StopRoutine(countdown_);
  countdown_ = {};
  if (panelOpener) panelOpener->BTN_ClosePanel();
}

void ChestPopupController::Draw(std::shared_ptr<UserChest> chest) {
  userChest = std::move(chest);
  if (!userChest) return;
  std::shared_ptr<Pack> pack = ItemCollection::Current()->GetPack(userChest->PackId);
  if (!pack) return;
  DrawArt();
  if (const char* name = TitleOf(pack->Rarity)) {
    packRarity = pack->Rarity;
    // Rarity 1 to 3 becomes index 0 to 2. TitleOf has already turned away 0 and below, so the
    // unsigned value cannot wrap.
    const auto k = static_cast<size_t>(pack->Rarity - 1);
    SetText(title.get(), name);
    if (bg && k < bgSprites.size() && bgSprites[k]) bg->SetSprite(bgSprites[k]);
    // Each draw replaces the effects of the pack shown before; they never pile up.
    DestroyParticleEffect();
    auto place = [&](const std::vector<std::shared_ptr<const Template>>& list, GameObject* holder, float scale) {
      if (k >= list.size() || !list[k] || !holder) return;
      GameObject* effect = Instantiate(*list[k], &holder->transform());
      if (!effect) return;
      effect->transform().SetLocalScale(Vector3(scale, scale, scale));
      particleEffect.emplace_back(effect);
    };
    place(rearEffects, rearEffectHolder.get(), RearEffectScale);
    place(frontEffects, frontEffectHolder.get(), FrontEffectScale);
  }
  DrawStatus(true);
}

void ChestPopupController::RedrawChest() {
  // DrawArt and DrawStatus use the chest and DrawArt its pack without testing them, so their
  // callers must check both first.
  if (!userChest || !ItemCollection::Current()->GetPack(userChest->PackId)) return;
  DrawArt();
  // False, because this redraw answers a slot update and must not ask the profile holder for
  // another refresh.
  DrawStatus(false);
}

void ChestPopupController::DrawArt() {
  std::shared_ptr<Pack> pack = ItemCollection::Current()->GetPack(userChest->PackId);
  SpriteManager* sprites = SpriteManager::Current();
  // A sprite that is not found leaves the image as it was.
  if (auto art = sprites->GetPackSprite(pack->Name); art && packImage) packImage->SetSprite(art);
  if (auto art = sprites->GetPackSprite(pack->Name + "_White"); art && packLabeImage) packLabeImage->SetSprite(art);
}

void ChestPopupController::DestroyParticleEffect() {
  for (const auto& effect : particleEffect)
    if (effect) Destroy(effect.get());
  particleEffect.clear();
}

// Locked is (false, false), unlocking (false, true) and ready (true, false). The paid button shows
// in the first two, the free one only when ready.
void ChestPopupController::ShowState(bool ready, bool unlocking) {
  SetShown(timer.get(), !ready);
  SetShown(readyToUnlock.get(), ready);
  SetShown(startUnlockButton.get(), !ready && !unlocking);
  SetShown(startSpeedUpButton.get(), unlocking);
  SetShown(paidUnlockNowButton.get(), !ready);
  SetShown(unlockNowButton.get(), ready);
  // The timer's place shows the locked call to start or the time left, never both.
  if (lockedTimeLabel) lockedTimeLabel->gameObject().SetActive(!ready && !unlocking);
  if (unlockTimeLabel) unlockTimeLabel->gameObject().SetActive(unlocking);
}

void ChestPopupController::DrawStatus(bool raiseUpdate) {
  UserChest& chest = *userChest;
  if (!chest.UnlocksAt.empty()) {
    // Stored before RestartCountdown runs, since Countdown measures the time left against this
    // field.
    unlockTime = chest.GetUnlockTime();
    // Requiring !Unlockable makes the change to ready, and its refresh, happen once per pack.
    if (unlockTime < GameTime::Now() && !chest.Unlockable) {
      SetText(unlockTimeLabel.get(), "READY!");
      chest.Unlockable = true;
      chest.Unlocking = false;
      if (raiseUpdate)
        if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->RefreshChest();
    }
  }
  // Tested after the expiry check and before Unlocking, so a timer that has just run out is drawn
  // as ready in this same pass.
  if (chest.Unlockable) {
    if (countdown_) StopRoutine(countdown_);
    countdown_ = {};
    ShowState(true, false);
    SetText(unlockTimeLabel.get(), "Ready To Unlock!");
    return;
  }
  if (chest.Unlocking) {
    ShowState(false, true);
    if (!chest.UnlocksAt.empty()) {
      RestartCountdown();
      SetText(unlockCostLabel.get(), chest.StarterPack ? "0" : std::to_string(chest.GetUnlockCost()));
    }
    if (startSpeedUpButton) startSpeedUpButton->SetInteractable(!chest.SpedUp);
    return;
  }
  ShowState(false, false);
  SetText(lockedTimeLabel.get(), "Start Unlocking!");
  std::shared_ptr<Pack> pack = ItemCollection::Current()->GetPack(chest.PackId);
  SetText(lockedCostLabel.get(), chest.StarterPack || !pack ? "0" : std::to_string(pack->UnlockCost));
  UserChestsController* slots = UserChestsController::Current();
  // Without a slots controller the button stays enabled; StartUnlocking applies the same rule.
  if (startUnlockButton) startUnlockButton->SetInteractable(!slots || slots->CanUnlock());
}

void ChestPopupController::RestartCountdown() {
  // The old routine stops first, so two countdowns never write to the same label. On an inactive
  // object none is started and the handle stays empty.
  if (countdown_) StopRoutine(countdown_);
  countdown_ = gameObject().activeInHierarchy() ? StartRoutine(Countdown()) : RoutineHandle{};
}

Routine ChestPopupController::Countdown() {
  for (;;) {
    const TimeSpan left = unlockTime - GameTime::Now();
    if (userChest && !userChest->Unlockable && left < TimeSpan::Zero()) {
      SetText(unlockTimeLabel.get(), "READY!");
      userChest->Unlockable = true;
      userChest->Unlocking = false;
      // The handle is emptied before the refresh: if that leads to a redraw, DrawStatus would
      // otherwise stop this routine while it is still running. The flags are already set, so such
      // a redraw takes the ready branch and starts no new countdown.
      countdown_ = {};
      if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->RefreshChest();
      co_return;
    }
    SetText(unlockTimeLabel.get(), PackTimeText::Countdown(left));
    // With 1 h 0 min 30 s left the wait is 60 s; it wakes at 59 min 30 s and from then on
    // refreshes every second.
    co_await WaitForSecondsRealtime{left.totalHours() < 1 ? LastHourRefreshSeconds : RefreshSeconds};
  }
}

void ChestPopupController::StartUnlocking() {
  UserChestsController* slots = UserChestsController::Current();
  // Checked again here because the button's state dates from the last draw.
  if (!userChest || (slots && !slots->CanUnlock()) || !UserChestsController::InSlots(userChest.get())) return;
  userChest->StartUnlocking();
  Draw(userChest);
}

void ChestPopupController::SpeedUp() {
  if (UserChestsController* slots = UserChestsController::Current(); slots && userChest)
    slots->RequestSpeedUp(userChest);
}

void ChestPopupController::PaidUnlock() {
  if (userChest) StartRoutine(OpenAfterWait(userChest, true));
}

void ChestPopupController::UnlockNow() {
  if (userChest) StartRoutine(OpenAfterWait(userChest, false));
}

// The routine holds its own reference to the pack, so the pack survives the wait and stays the one
// opened even if the popup moves on to another.
Routine ChestPopupController::OpenAfterWait(std::shared_ptr<UserChest> chest, bool paid) {
  WaitForServer::Current()->Wait(-1, -1);
  co_await WaitWhile{[] { return WaitForServer::Current()->waiting; }};
  // The pack may have been opened meanwhile (a second tap, the other button): then nothing
  // is opened or paid twice.
  if (!UserChestsController::InSlots(chest.get())) {
    // A popup that has since switched to another pack is left open.
    if (userChest == chest) ClosePanel();
    co_return;
  }
  const bool opened = paid ? chest->PaidUnlock() : chest->UnlockNow();
  // A paid opening that returns false keeps the popup up; the free one closes it either way.
  if (opened || !paid) ClosePanel();
}

}  // namespace slamvik
