/*
 * Fills the large player card and runs its upgrades and purchases. Draw looks the player up in the
 * profile and takes one of two paths: an owned player shows real stats, the training bar and the
 * upgrade button, another player shows level-1 stats and a price. A button press first asks the
 * profile's objects for the change, and the card animates only if that is accepted. The next
 * level's row steers the upgrade texts, so it is read again after an upgrade. The linked small
 * card is redrawn then too, to keep both in step.
 */
#include "src/lockerroom/player_detail_card_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "engine/culture/text_case.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/lockerroom/drag_card.h"
#include "src/lockerroom/item_card_controller.h"
#include "src/lockerroom/player_item_card_controller.h"
#include "src/lockerroom/stat_bar.h"
#include "src/lockerroom/training_level_controller.h"
#include "src/lockerroom/ui_player_face_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/ui/reward_labels.h"
#include "src/shell/ui/ui_sound.h"

namespace slamvik {

namespace {
void SetShown(const Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}
// Takes a Ref to a component and switches its whole GameObject; an empty Ref, such as a label the
// layout lacks, is skipped.
template <class T>
void SetShown(const Ref<T>& c, bool shown) {
  if (T* p = c) p->gameObject().SetActive(shown);
}
// Gives null both without a profile and for a player the user lacks, so Draw treats the two alike.
std::shared_ptr<UserPlayer> OwnedPlayer(int id) {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder) return nullptr;
  const auto& owned = holder->ProfileData->userPlayers;
  auto it = owned.find(id);
  return it == owned.end() ? nullptr : it->second;
}
}  // namespace

// Draw fills this object for players not owned, so Awake must have run before the first such Draw.
void PlayerDetailCardController::Awake() { previewPlayer = std::make_shared<UserPlayer>(); }

// At TrainingLevel 4 this asks for the row of level 5. Null means no further upgrade, or no owned
// player shown. With both pointers set, a current catalogue is required.
const ItemUpgradeData* PlayerDetailCardController::NextLevelRow() const {
  if (!userPlayer || !player) return nullptr;
  return ItemCollection::Current()->GetUpgradeData(player->Rarity, userPlayer->TrainingLevel + 1);
}

void PlayerDetailCardController::Draw() {
  UIPlayerFaceController* face = faceController;
  // Without a face or a player nothing changes, and the card keeps what it last showed.
  if (!face || !player) return;
  face->item = player;
  face->overrideJersey = jersey;
  face->Draw();
  // The drag is given the small card this one was opened from, not the large card itself.
  if (DragCard* drag = dragCard) drag->card = Ref<Component>(cardController.get());
  if (ui::Text* t = playerNameLabel) t->SetText(Culture::ToUpper(player->SecondName));
  if (ui::Text* t = playerHeightLabel) t->SetText(player->GetHeight());
  if (ui::Image* b = bg) {
    switch (player->Rarity) {
      case 3:
        b->SetSprite(elite);
        break;
      case 2:
        b->SetSprite(rare);
        break;
      case 1:
        b->SetSprite(common);
        break;
      default:
        break;
    }
  }
  if (auto owned = OwnedPlayer(player->Id)) {
    userPlayer = owned;
    userPlayer->Initialize(userPlayer->TrainingLevel);
    if (ui::Text* t = playerRatingLabel) t->SetText(std::to_string(userPlayer->GetAverageStats()));
    DrawStats(*userPlayer);
    SetUpgradeStatus(0);
    SetShown(lockedOverlay, false);
    if (DragCard* drag = dragCard) drag->SetEnabled(true);
    SetShown(trainingLevelController, true);
    SetShown(purchaseButton, false);
    return;
  }
  // Clearing it makes ShowsOwnedPlayer false and turns the upgrade handlers into no-ops, as they
  // return on a null userPlayer.
  userPlayer = nullptr;
  previewPlayer->Init(player, 1, 1);
  PreviewStats();
  if (ui::Text* t = playerRatingLabel) t->SetText(std::to_string(previewPlayer->GetAverageStats()));
  SetShown(lockedOverlay, true);
  if (DragCard* drag = dragCard) drag->SetEnabled(false);
  SetShown(trainingLevelController, false);
  SetShown(purchaseButton, true);
  SetShown(upgradeButton, false);
  using Currency = ItemPurchaseSettings::PurchaseCurrency;
  const Currency currency = ItemCollection::Current()->ItemPurchaseSettings.GetPurchaseCurrency(player->Rarity, true);
  ui::Image* icon = purchaseBtnIcon;
  switch (currency) {
    case Currency::coins:
    case Currency::cash:
      if (ui::Text* cost = purchaseBtnCost) {
        // An earlier draw for an advert player may have hidden the label, so it is switched on
        // again.
        cost->gameObject().SetActive(true);
        cost->SetText(ItemCardController::PriceText(player->UnlockCost));
      }
      if (icon) icon->SetSprite(currency == Currency::coins ? coin : gems);
      break;
    case Currency::advert:
      SetShown(purchaseBtnCost, false);
      if (icon) icon->SetSprite(advert);
      break;
  }
}

void PlayerDetailCardController::DrawStats(const UserPlayer& shown) {
  if (StatBar* bar = handling) bar->SetRating(shown.Handling);
  if (StatBar* bar = speed) bar->SetRating(shown.Speed);
  if (StatBar* bar = jump) bar->SetRating(shown.Jumping);
  if (StatBar* bar = throwing) bar->SetRating(shown.Shooting);
}

void PlayerDetailCardController::PreviewStats() { DrawStats(*previewPlayer); }

void PlayerDetailCardController::ShowUpgradeTexts() {
  if (upgradeData) {
    if (ui::Text* t = upgradeBtnLabel) t->SetText(UpgradeText);
    if (ui::Text* t = upgradeBtnCost) {
      t->gameObject().SetActive(true);
      t->SetText(ItemCardController::PriceText(upgradeData->Cost));
    }
    if (ui::Image* icon = upgradeBtnIcon) icon->gameObject().SetActive(true);
  } else {
    if (ui::Text* t = upgradeBtnLabel) t->SetText(MaxLevelText);
    SetShown(upgradeBtnCost, false);
    if (ui::Image* icon = upgradeBtnIcon) icon->gameObject().SetActive(false);
  }
}

void PlayerDetailCardController::ShowUpgradeButton(bool shown) { SetShown(upgradeButton, shown); }

void PlayerDetailCardController::SetUpgradeStatus(int change) {
  upgradeData = NextLevelRow();
  ShowUpgradeTexts();
  const bool collecting = ItemCardController::CardCollectionMode();
  // Outside card collection mode the button stays, even under the max level text. In collection
  // mode it needs a next row and enough cards: 10 held of 10 needed shows it, 9 hides it.
  ShowUpgradeButton(!collecting || (upgradeData && userPlayer && userPlayer->Quantity >= userPlayer->UpgradeQuantity));
  if (TrainingLevelController* bar = trainingLevelController) bar->SetIncrease(userPlayer, change);
  RedrawLinkedCard();
}

void PlayerDetailCardController::RedrawLinkedCard() {
  if (PlayerItemCardController* card = cardController) card->Draw();
}

void PlayerDetailCardController::StartXpEffect(const ItemUpgradeData* row) {
  XpEffect* effect = xpEffect;
  if (!effect) return;
  if (row) effect->targetValue = static_cast<float>(row->XP);
  effect->gameObject().SetActive(true);
  effect->Move(XpEffectSeconds);
}

void PlayerDetailCardController::UpgradeButtonPressed() {
  if (!ItemCardController::CardCollectionMode()) return ForceUpgradeButtonPressed();
  if (!userPlayer) return;
  const int neededBefore = userPlayer->UpgradeQuantity;
  const int ratingBefore = userPlayer->GetAverageStats();
  // Read before upgrading: NextLevelRow follows TrainingLevel, so once the level has risen it
  // would give the row after the one just reached.
  const ItemUpgradeData* row = NextLevelRow();
  // A refusal (no row, too few cards or coins) leaves the card exactly as it was.
  if (!userPlayer->Upgrade()) return;
  StartXpEffect(row);
  upgradeData = NextLevelRow();
  ShowUpgradeTexts();
  ShowUpgradeButton(upgradeData && userPlayer->Quantity >= userPlayer->UpgradeQuantity);
  AfterUpgrade(ratingBefore, neededBefore);
}

void PlayerDetailCardController::ForceUpgradeButtonPressed() {
  if (!userPlayer) return;
  const int heldBefore = userPlayer->Quantity;
  const int neededBefore = userPlayer->UpgradeQuantity;
  const int ratingBefore = userPlayer->GetAverageStats();
  const ItemUpgradeData* row = NextLevelRow();
  if (!userPlayer->ForceUpgrade()) return;
  StartXpEffect(row);
  upgradeData = NextLevelRow();
  ShowUpgradeTexts();
  if (!ItemCardController::CardCollectionMode()) {
    ShowUpgradeButton(true);
  } else {
    MainGameDataHolder* holder = MainGameDataHolder::Current();
    const int coins = holder ? holder->ProfileData->userProfile->currentCoins : 0;
    ShowUpgradeButton(upgradeData && userPlayer->Quantity >= userPlayer->UpgradeQuantity && upgradeData->Cost < coins);
  }
  AfterUpgrade(ratingBefore, heldBefore - neededBefore);
}

// Callers must capture the old rating before they upgrade, because userPlayer already holds the
// new stats here.
void PlayerDetailCardController::AfterUpgrade(int ratingBefore, int trainingChange) {
  if (TrainingLevelController* bar = trainingLevelController) bar->Upgrade(userPlayer, trainingChange);
  RedrawLinkedCard();
  DrawStats(*userPlayer);
  const int ratingAfter = userPlayer->GetAverageStats();
  // A card hidden in the hierarchy gets its final rating at once; a visible one counts up to it.
  if (gameObject().activeInHierarchy())
    CountRating(ratingBefore, ratingAfter);
  else
    UpdateProgress(static_cast<float>(ratingAfter));
  Celebrate();
}

void PlayerDetailCardController::CountRating(int from, int to) {
  ValueTweens::Value<float>(this, static_cast<float>(from), static_cast<float>(to), RatingCountSeconds,
                            [this](float v) { UpdateProgress(v); });
}

void PlayerDetailCardController::Celebrate() {
  Smile();
  PlayParticleEffects();
  ui_sound::Play("LevelUp");
  // The second sound follows one second after the first, as a delayed call with this card as its
  // target.
  ValueTweens::DelayedCall(SecondUpgradeSoundDelay, [] { ui_sound::Play("Special&Powerup35"); }).SetTarget(this);
}

void PlayerDetailCardController::PurchaseItem() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  PlayerItemCardController* card = cardController;
  // A linked card's item is bought in preference to player. If the card exists but holds no item,
  // the purchase stops without falling back to player.
  std::shared_ptr<Item> item = card ? card->item : std::static_pointer_cast<Item>(player);
  if (!holder || !item || !holder->PurchaseItem(item)) return;
  // Draw looks the player up again, so a purchase that put it in the profile switches the card to
  // its owned form.
  Draw();
  Celebrate();
}

// Rounds up after clamping: 72.3 shows 73, 0 shows 1 and 120 shows 99.
void PlayerDetailCardController::UpdateProgress(float value) {
  if (ui::Text* t = playerRatingLabel)
    t->SetText(std::to_string(static_cast<int>(std::ceil(std::clamp(value, float(MinRating), float(MaxRating))))));
}

void PlayerDetailCardController::Smile() {
  UIPlayerFaceController* face = faceController;
  if (!face) return;
  face->expression = Player::Expression::Happy;
  face->Draw();
  // The face is fetched again when the delay ends, since it may be gone by then.
  ValueTweens::DelayedCall(SmileSeconds, [this] {
    if (UIPlayerFaceController* f = faceController) {
      f->expression = Player::Expression::Normal;
      f->Draw();
    }
  }).SetTarget(this);
}

void PlayerDetailCardController::PlayParticleEffects() {
  // These exits come before the old effects are removed, so a card without all three rarity
  // sprites, or a rarity outside 1 to 3, leaves running effects alone.
  if (!common || !rare || !elite || !player) return;
  const int rarity = player->Rarity;
  if (rarity < 1 || rarity > 3) return;
  const auto make = [this](std::size_t index, const Ref<GameObject>& holder, float scale) -> GameObject* {
    if (index >= ParticlePrefabs.size() || !holder) return nullptr;
    auto templ = Resources::LoadTemplate(ParticlePrefabs[index]);
    if (!templ) return nullptr;
    GameObject* effect = Instantiate(*templ, &holder->transform());
    effect->transform().SetLocalScale({scale, scale, scale});
    Destroy(effect, ParticleSeconds);
    return effect;
  };
  DestroyParticleEffects();
  // The list holds three bursts, then three glows: rarity 2 takes index 1 for the burst and index
  // 4 for the glow.
  particleEffect1 = make(static_cast<std::size_t>(rarity - 1), particleEffectHolder1, BurstScale);
  particleEffect2 = make(static_cast<std::size_t>(rarity + 2), particleEffectHolder2, 1);
}

void PlayerDetailCardController::DestroyParticleEffects() {
  if (particleEffect1) Destroy(particleEffect1.get());
  if (particleEffect2) Destroy(particleEffect2.get());
  // Cleared handles make a repeated call do nothing.
  particleEffect1 = nullptr;
  particleEffect2 = nullptr;
}

void PlayerDetailCardController::HighlightCard(bool highlight) {
  playerHighlighted = highlight;
  if (ui::Image* b = bg) b->SetColor(highlight ? HighlightColor : Color{1, 1, 1, 1});
}

}  // namespace slamvik
