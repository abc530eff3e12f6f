/*
 * Draws a dunk count as label, objects and bar, and runs one routine for the bar's fill and one
 * for a claim. Refresh reads the count from the profile at start, after a profile load and after a
 * claim, then passes on to UpdateBar, which may put the fill off until ObjectVisible reports the
 * bar in view. The handle claim_ doubles as the lock against a second claim.
 */
#include "src/menu/dunk_pack_button_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/culture/number_format.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_chest.h"
#include "src/shell/ui/wait_for_server.h"

namespace slamvik {

void DunkPackButtonController::Awake() {
  Listen(MainGameDataHolder::OnProfileDataLoaded, [this] { Refresh(); });
}

void DunkPackButtonController::Start() { Refresh(); }

int DunkPackButtonController::Dunks() const {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  return holder ? holder->ProfileData->userProfile->currentDunks : 0;
}

void DunkPackButtonController::Refresh() {
  const int dunks = Dunks();
  packAvailable = dunks >= requiredDunks;
  if (currentDunksLabel)
    currentDunksLabel->SetText(packAvailable ? "Tap to Claim!" : Log::Text(dunks, "/", requiredDunks));
  for (const auto& go : dunkPackUnavailableObjects)
    if (go) go->SetActive(!packAvailable);
  for (const auto& go : dunkPackAvailableObjects)
    if (go) go->SetActive(packAvailable);
  UpdateBar();
}

void DunkPackButtonController::UpdateBar() {
  if (animateBar && !barVisible) {
    barPending_ = true;
    return;
  }
  barPending_ = false;
  if (bar_) StopRoutine(bar_);
  // With 15 required, 6 dunks give 0.4 and 20 are cut to 15, giving 1. A requirement of 0 counts
  // as full, which avoids dividing by zero.
  const float target = requiredDunks > 0 ? static_cast<float>(std::min(Dunks(), requiredDunks)) / requiredDunks : 1;
  bar_ = gameObject().activeInHierarchy() ? StartRoutine(FillBar(target)) : RoutineHandle{};
}

Routine DunkPackButtonController::FillBar(float target) {
  target = std::clamp(target, 0.0f, 1.0f);
  if (progressBarFill) progressBarFill->SetColor(target >= 1 ? greenBar : orangeBar);
  co_await WaitForSeconds{BarDelaySeconds};
  // The min and max below stop a step at the target, so this exact comparison can end: from 0.39 a
  // step of 0.02 towards 0.4 gives 0.4, not 0.41.
  while (progressBarFill && progressBarFill->fillAmount() != target) {
    const float step = progressAnimationRate * Time::smoothDeltaTime();
    const float now = progressBarFill->fillAmount();
    progressBarFill->SetFillAmount(now < target ? std::min(target, now + step) : std::max(target, now - step));
    co_await NextFrame{};
  }
  bar_ = {};
}

void DunkPackButtonController::ObjectVisible(bool visible) {
  barVisible = visible;
  if (visible && barPending_) UpdateBar();
}

void DunkPackButtonController::ButtonClick() {
  if (claim_) return;  // a claim is under way
  if (packAvailable) {
    ClaimPack();
    return;
  }
  if (dunksNeededTxt)
    dunksNeededTxt->SetText(Culture::Format("You need {0} more Dunks!", std::max(0, requiredDunks - Dunks())));
  if (notEnoughDunksAnimator && notEnoughDunksAnimator->gameObject().activeInHierarchy())
    notEnoughDunksAnimator->SetTrigger("Show");
}

void DunkPackButtonController::ClaimPack() {
  // The layout can call this without ButtonClick, so the lock is tested here too, and the count is
  // read anew instead of trusting packAvailable from the last Refresh.
  if (claim_ || Dunks() < requiredDunks) return;
  if (button) button->SetInteractable(false);
  claim_ = StartRoutine(Claim());
}

Routine DunkPackButtonController::Claim() {
  WaitForServer::Current()->Wait(-1, -1);
  co_await WaitWhile{[] { return WaitForServer::Current()->waiting; }};
  // The counter's reset and the pack's grant land together: each is saved in this frame.
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  // Checked again because the profile can change during the wait; if the count has dropped,
  // nothing is reset or granted, yet the button is still released.
  if (holder && holder->ProfileData->userProfile->currentDunks >= requiredDunks) {
    holder->ProfileData->ResetDunks();
    UserChest::CreateUserChest(pack, "")->Unlock();  // never put into a slot
  }
  if (button) button->SetInteractable(true);
  claim_ = {};
  Refresh();
}

}  // namespace slamvik
