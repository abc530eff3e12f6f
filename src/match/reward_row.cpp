/*
 * Turns one reward entry into what a ladder row displays, and plays the row's animations.
 * SetReward and SetEmpty both clear the row through HideAll, so a reused row keeps nothing of its
 * last reward. Shot results go to one animator and growing or shrinking to another, while confetti
 * and the not-claimed overlay are switched directly. References may be unset: the helpers skip a
 * null part.
 */
#include "src/match/reward_row.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/culture/number_format.h"
#include "engine/tween/motion_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/profile/item_collection.h"
#include "src/profile/item_type.h"
#include "src/profile/reward.h"
#include "src/profile/reward_card_hook.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

namespace {
void Show(Component* c, bool on) {
  if (c) c->gameObject().SetActive(on);
}
void Show(GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
void Trigger(Animator* animator, const char* name) {
  // A trigger for an inactive animator is dropped, not kept for later, so a row must be active
  // before it is animated.
  if (animator && animator->gameObject().activeInHierarchy()) animator->SetTrigger(name);
}
// A picture the sheets lack stays hidden rather than showing a blank rectangle.
void ShowSprite(ui::Image* image, std::shared_ptr<Sprite> sprite) {
  if (!image) return;
  image->SetSprite(sprite);
  image->gameObject().SetActive(sprite != nullptr);
}
// Draws the reward on a card of the locker room's; a card that cannot show it stays hidden.
void DrawOnCard(GameObject* card, const BundleItem& entry) {
  if (!card) return;
  card->SetActive(true);
  // The drawing hook may be unset; that counts as a failure, like a hook that returns false.
  if (!DrawRewardOnCard || !DrawRewardOnCard(*card, Reward(entry))) {
    Log::Error(Log::Text("Shoot-out row: no card can show item type ", entry.ItemType, " id ", entry.ItemId));
    card->SetActive(false);
  }
}
}  // namespace

void RewardRow::HideAll() {
  Show(itemCard.get(), false);
  Show(playerItemCard.get(), false);
  // Labels are emptied, not deactivated, so SetReward only has to set their text again.
  if (quantityLabel) quantityLabel->SetText("");
  if (playerQuantityLabel) playerQuantityLabel->SetText("");
  Show(packFrontImg.get(), false);
  Show(image.get(), false);
}

void RewardRow::SetEmpty() {
  item = {};
  hasEntry_ = false;
  HideAll();
}

void RewardRow::SetReward(const BundleItem& entry, bool) {
  item = entry;
  hasEntry_ = true;
  // Each case below switches on only its own parts; without this, a player card would stay visible
  // under a later coin reward.
  HideAll();
  const ItemCollection* catalogue = ItemCollection::Current();
  switch (static_cast<ItemType>(entry.ItemType)) {
    case ItemType::Player:
      DrawOnCard(playerItemCard.get(), entry);
      if (playerQuantityLabel) playerQuantityLabel->SetText("x" + std::to_string(entry.ItemQuantity));
      break;
    case ItemType::Jersey:
    case ItemType::Pants:
    case ItemType::Boots:
    case ItemType::Emblem:
    case ItemType::AccessorySet:
    case ItemType::Basketball:
      DrawOnCard(itemCard.get(), entry);
      break;
    case ItemType::Gems:
    case ItemType::Coins:
      ShowSprite(image.get(), SpriteManager::Current()->GetCoinGemSprite(
                                  entry.ItemQuantity, entry.ItemType == static_cast<int>(ItemType::Gems)));
      if (quantityLabel) quantityLabel->SetText(Culture::FormatNumber(entry.ItemQuantity, "#,#"));
      break;
    case ItemType::Chest:
      // An id without a pack leaves the row blank, though hasEntry() is true.
      if (auto pack = catalogue->GetPack(entry.ItemId)) {
        ShowSprite(image.get(), SpriteManager::Current()->GetPackSprite(pack->Name));
        // A pack named "Gold" asks for the sprites "Gold" and "Gold_White"; if only the second is
        // missing, only the front picture hides.
        ShowSprite(packFrontImg.get(), SpriteManager::Current()->GetPackSprite(pack->Name + "_White"));
      }
      break;
    default:
      break;
  }
}

void RewardRow::SetNotClaimed(bool notClaimed) {
  if (!notClaimedCanvas) return;
  // A fade still running would otherwise raise the alpha again after it is set to 0.
  MotionTweens::Kill(notClaimedCanvas.get());
  if (notClaimed)
    MotionTweens::Fade(*notClaimedCanvas, 1, NotClaimedFadeSeconds);
  else
    notClaimedCanvas->SetAlpha(0);
}

void RewardRow::Animate_ShotIdle() {
  Show(confetti.get(), false);
  Trigger(shotAnimator.get(), "Idle");
}

void RewardRow::Animate_ShotMade() {
  Show(confetti.get(), true);
  Trigger(shotAnimator.get(), "Made");
}

void RewardRow::Animate_ShotMissed() { Trigger(shotAnimator.get(), "Missed"); }

void RewardRow::Animate_Grow() { Trigger(animator.get(), "Grow"); }

void RewardRow::Animate_Shrink() {
  Show(confetti.get(), false);
  SetNotClaimed(true);
  Trigger(animator.get(), "Shrink");
}

void RewardRow::ResetRow() {
  // Animate_Shrink is not reused here because it would start fading the overlay in.
  SetNotClaimed(false);
  Trigger(animator.get(), "Shrink");
  Animate_ShotIdle();
}

}  // namespace slamvik
