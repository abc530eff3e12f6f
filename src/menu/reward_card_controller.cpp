/*
 * Draws a reward card either as an amount with its icon or as the offer of an item for watching an
 * advert, and runs that offer. A tap draws the item first and then requests the advert; the ad
 * manager's events later lead to Completed, which passes the item to the chest controller, or to
 * Failed, which reports that none came. The requestedReward flag marks the wait in between.
 */
#include "src/menu/reward_card_controller.h"

#include "engine/culture/number_format.h"
#include "src/menu/chest_controller.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/ad_manager.h"
#include "src/shell/sprite_manager.h"
#include "src/shell/ui/waiting_panel_controller.h"

namespace slamvik {

namespace {
constexpr int ItemAdvert = static_cast<int>(AdManager::RewardAdType::Item);

void RewardFailed() {
  if (ChestController* chest = ChestController::Current()) chest->RewardFailed();
}
void StopWaiting() {
  if (WaitingPanelController* waiting = WaitingPanelController::Current()) waiting->StopWaiting();
}
}  // namespace

void RewardCardController::Awake() {
  Listen(AdManager::OnRewardAdCompleted, [this](int type) {
    // The event carries only the advert type, so the flag keeps cards that asked for nothing from
    // reacting.
    if (type == ItemAdvert && requestedReward) Completed();
  });
  Listen(AdManager::OnRewardAdFailed, [this](int type) {
    if (type == ItemAdvert && requestedReward) Failed();
  });
}

void RewardCardController::Draw() {
  if (isAdCard) {
    if (amountLabel) amountLabel->SetText(FreeText);
    if (icon && ad) icon->SetSprite(ad);
    return;
  }
  if (amountLabel) amountLabel->SetText(engine::Culture::FormatNumber(amount, "#,#"));
  isCash = rewardCurrency == RewardCurrency::Gems;
  if (rewardCurrency == RewardCurrency::DraftTickets) {
    if (icon && draftTicketIconSprite) icon->SetSprite(draftTicketIconSprite);
  } else if (SpriteManager* sprites = SpriteManager::Current(); sprites && icon) {
    if (auto sprite = sprites->GetCoinGemSprite(amount, isCash)) icon->SetSprite(sprite);
  }
}

void RewardCardController::OnClick() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!isAdCard || !WaitingPanelController::Current() || !holder || requestedReward) {
    // A further tap during the wait is ignored; a tap that cannot start an advert for another
    // reason is reported as failed at once.
    if (!requestedReward) RewardFailed();
    return;
  }
  // Flag and item are set before the request, so both are ready whenever an event arrives.
  requestedReward = true;
  reward = holder->GetRandomRewardItem();
  if (AdManager::Current()->RequestRewardAd(ItemAdvert)) {
    WaitingPanelController::Current()->StartWaiting();
    return;
  }
  // Refused: the holder's promise of the drawn item must not wait for a later Item advert.
  holder->rewardAdRequested = false;
  holder->rewardItem.reset();
  Failed();
}

void RewardCardController::Failed() {
  // Cleared so that the card can ask again when it is next shown.
  requestedReward = false;
  RewardFailed();
  StopWaiting();
  gameObject().SetActive(false);
}

void RewardCardController::Completed() {
  requestedReward = false;
  gameObject().SetActive(false);
  if (ChestController* chest = ChestController::Current()) chest->ReplaceRewardCard(reward);
}

}  // namespace slamvik
