/*
 * Shows a player's training level, the cards held against those needed for the next level, and an
 * arrow when an upgrade is possible. SetPlayer, SetIncrease and Upgrade each store the player and
 * differ in how the number arrives: at once, counting up after cards were won, or counting down
 * after they were spent. Each ends in UpdateQuantity, which writes the text and the bar together,
 * while a null player leads to Reset.
 */
#include "src/lockerroom/training_level_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween/value_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/lockerroom/item_card_controller.h"

namespace slamvik {

namespace {
std::string QuantityText(int held, int needed) { return std::to_string(held) + " / " + std::to_string(needed); }
}  // namespace

void TrainingLevelController::OnEnable() {
  const bool collecting = ItemCardController::CardCollectionMode();
  // The images are enabled in either mode; only the objects below depend on card collection.
  for (auto& image : gatchaSystemImages)
    if (ui::Image* i = image) i->SetEnabled(true);
  for (auto& go : gatchaSystemGOs)
    if (go) go->SetActive(collecting);
}

void TrainingLevelController::ShowLevel() {
  if (ui::Text* t = playerLevel) t->SetText(userPlayer ? std::to_string(userPlayer->TrainingLevel) : "");
}

void TrainingLevelController::ShowArrow() {
  // Outside card collection mode the arrow is left as it is.
  if (upgradeArrow && ItemCardController::CardCollectionMode()) upgradeArrow->SetActive(UpgradeAvailable());
}

void TrainingLevelController::SetPlayer(std::shared_ptr<UserPlayer> player) {
  userPlayer = std::move(player);
  if (!userPlayer) return Reset();
  quantity = userPlayer->Quantity;
  UpdateQuantity(static_cast<float>(quantity));
  ShowLevel();
  ShowArrow();
}

void TrainingLevelController::SetIncrease(std::shared_ptr<UserPlayer> player, int increase) {
  userPlayer = std::move(player);
  if (!userPlayer) return Reset();
  ShowLevel();
  const int held = userPlayer->Quantity;
  // The quantity already includes the new cards, so the count begins below it: 12 held after
  // winning 5 runs from 7 to 12. An increase larger than the holding starts at 0.
  const int start = std::clamp(held - increase, 0, MaxStartQuantity);
  CountFromTo(static_cast<float>(start), static_cast<float>(held));
  ShowArrow();
}

void TrainingLevelController::Upgrade(std::shared_ptr<UserPlayer> player, int change) {
  userPlayer = std::move(player);
  if (!userPlayer) return Reset();
  ShowLevel();
  const int held = userPlayer->Quantity;
  // The cards are already gone from the quantity, so `change` is added back for the start: 3 held
  // after spending 10 runs from 13 down to 3.
  CountFromTo(static_cast<float>(held + change), static_cast<float>(held));
  ShowArrow();
}

void TrainingLevelController::CountFromTo(float from, float to) {
  ValueTweens::Kill(this);
  // The first value is written at once, so the old number does not linger until the tween takes
  // its first step.
  UpdateQuantity(from);
  ValueTweens::Value<float>(this, from, to, lerpSpeed, [this](float v) { UpdateQuantity(v); });
}

bool TrainingLevelController::UpgradeAvailable() const {
  // The top level needs no cards: there is nothing to upgrade to.
  return userPlayer && userPlayer->UpgradeQuantity > 0 && userPlayer->Quantity >= userPlayer->UpgradeQuantity;
}

void TrainingLevelController::Reset() {
  if (ui::Text* t = playerQuantity) t->SetText("-");
  if (ui::Text* t = playerLevel) t->SetText("");
  if (ui::Image* bar = progressBar) bar->SetFillAmount(ResetFill);
  if (upgradeArrow) upgradeArrow->SetActive(false);
}

void TrainingLevelController::UpdateQuantity(float value) {
  const int needed = userPlayer ? userPlayer->UpgradeQuantity : 0;
  // While counting, the text drops the fraction and the bar keeps it: 7.6 of 10 reads "7 / 10"
  // with the bar at 0.76.
  if (ui::Text* t = playerQuantity) t->SetText(QuantityText(static_cast<int>(value), needed));
  // Nothing needed (the top level) reads as a full bar rather than a division by zero.
  if (ui::Image* bar = progressBar) bar->SetFillAmount(needed > 0 ? value / static_cast<float>(needed) : 1.0f);
}

}  // namespace slamvik
