/*
 * Draws a small player card from its item. Draw either shows the empty state or picks the
 * UserPlayer to display, the profile's own or a preview, and feeds it to the rating, training bar
 * and glow before adding the face, rarity colours, price and lock state. The chosen UserPlayer
 * stays in a field, so later draws can reuse a preview. Highlighting and greying change single
 * images without a full redraw.
 */
#include "src/lockerroom/player_item_card_controller.h"

#include "engine/culture/text_case.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/lockerroom/drag_card.h"
#include "src/lockerroom/training_level_controller.h"
#include "src/lockerroom/ui_player_face_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/player.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

// An unknown rarity leaves the current sprite in place.
void PlayerItemCardController::DrawRarity(int rarity, bool grey) {
  ui::Image* background = bg;
  if (!background) return;
  switch (rarity) {
    case 1:
      background->SetSprite(grey ? common_grey : common);
      break;
    case 2:
      background->SetSprite(grey ? rare_grey : rare);
      break;
    case 3:
      background->SetSprite(grey ? elite_grey : elite);
      break;
    default:
      break;
  }
}

void PlayerItemCardController::Draw() {
  UIPlayerFaceController* face = faceController;
  // A null item and an item that is not a Player both end in the empty card.
  auto player = std::dynamic_pointer_cast<Player>(item);
  if (!player) {
    if (sillhouette) sillhouette->SetActive(true);
    if (face) {
      face->gameObject().SetActive(false);
      // The face is emptied even though it is hidden, so no earlier player is left in it.
      face->item = nullptr;
      face->overrideJersey = jersey;
      face->Draw();
    }
    if (DragCard* drag = dragCard) drag->card = this;
    if (ui::Text* t = playerNameLabel) t->SetText(ChooseText);
    if (ui::Text* t = playerRatingLabel) t->SetText("");
    if (ui::Text* t = playerHeightLabel) t->SetText("");
    if (ui::Image* b = bg) b->SetSprite(common);
    if (TrainingLevelController* bar = trainingLevelController) bar->Reset();
    return;
  }
  if (sillhouette) sillhouette->SetActive(false);
  if (face) face->gameObject().SetActive(true);

  MainGameDataHolder* holder = MainGameDataHolder::Current();
  const OfflineProfileData* profile = holder ? holder->ProfileData.get() : nullptr;
  std::shared_ptr<UserPlayer> owned;
  if (profile)
    if (auto it = profile->userPlayers.find(player->Id); it != profile->userPlayers.end()) owned = it->second;
  if (owned) {
    userPlayer = owned;
  } else if (!userPlayer || userPlayer->player != player) {
    // A new preview is made only when the card had none or showed another player, so repeated
    // draws of one unowned player keep the same object.
    userPlayer = UserPlayer::CreateInstance(player, 1, 1);
  }
  TrainingLevelController* bar = trainingLevelController;
  if (bar && disableTrainingBar) bar->gameObject().SetActive(false);
  userPlayer->Initialize(userPlayer->TrainingLevel);
  if (ui::Text* t = playerRatingLabel) t->SetText(std::to_string(userPlayer->GetAverageStats()));

  if (bar) {
    bar->gameObject().SetActive(CardCollectionMode() && !disableTrainingBar);
    // Pack cards with a gain show it on the bar; on other cards increase is ignored.
    if (increase > 0 && packCard)
      bar->SetIncrease(userPlayer, increase);
    else
      bar->SetPlayer(userPlayer);
    if (ui::Image* glow = upgradeGlow) {
      // Draw can run many times, and an endless pulse must be ended before another starts, or
      // pulses would pile up on the same image.
      ValueTweens::Kill(glow);
      if (bar->UpgradeAvailable() && flashForUpgrade) {
        ValueTweens::Fade(*glow, 1, UpgradeGlowPulseSeconds).SetLoops(-1, LoopType::Yoyo);
      } else {
        // A killed pulse may have stopped at any alpha, so it is set to 0 here to hide the glow.
        Color c = glow->color();
        c.a = 0;
        glow->SetColor(c);
      }
    }
  }

  if (face) {
    face->item = player;
    face->overrideJersey = jersey;
    // The team's jersey, when there is one, wins over the card's own.
    if (useTeamJersey && profile && profile->userTeam && profile->userTeam->teamJersey)
      face->overrideJersey = profile->userTeam->teamJersey;
    face->Draw();
  }
  if (DragCard* drag = dragCard) drag->card = this;
  if (ui::Text* t = playerNameLabel) t->SetText(Culture::ToUpper(player->SecondName));
  if (ui::Text* t = playerHeightLabel) t->SetText(player->GetHeight());

  DrawRarity(player->Rarity, false);
  const int rarity = player->Rarity;
  // Any rarity other than 3 or 2 gets the common colours.
  if (ui::Image* g = backGlow) g->SetColor(rarity == 3 ? eliteCol : rarity == 2 ? proCol : commonCol);
  if (ui::Image* g = frontGlow) g->SetColor(rarity == 3 ? eliteFCol : rarity == 2 ? proFCol : commonFCol);

  if (!packCard && purchaseIcon && purchaseLabel) {
    ItemCollection* catalogue = ItemCollection::HasCurrent() ? ItemCollection::Current() : nullptr;
    using Currency = ItemPurchaseSettings::PurchaseCurrency;
    // Without a catalogue the price counts as coins.
    const Currency currency =
        catalogue ? catalogue->ItemPurchaseSettings.GetPurchaseCurrency(*player) : Currency::coins;
    if (currency == Currency::advert) {
      purchaseIcon->SetSprite(advertSprite);
      purchaseIcon->SetEnabled(advertSprite != nullptr);
      purchaseLabel->SetText(FreeText);
    } else {
      SpriteManager* sprites = SpriteManager::HasCurrent() ? SpriteManager::Current() : nullptr;
      purchaseIcon->SetSprite(sprites ? sprites->GetCoinGemSprite(0, currency == Currency::cash) : nullptr);
      // A pile that is not authored shows no icon rather than a plain box.
      purchaseIcon->SetEnabled(purchaseIcon->sprite() != nullptr);
      purchaseLabel->SetText(PriceText(player->UnlockCost));
    }
  }
  SetLockedStatus();
}

void PlayerItemCardController::SetLockedStatus() {
  // In card collection mode neither the overlay nor the select button appears, owned or not.
  if (CardCollectionMode()) {
    if (lockedOverlay) lockedOverlay->SetActive(false);
    if (selectButton) selectButton->SetActive(false);
    return;
  }
  // An empty card keeps its overlay and button as they were.
  if (!item) return;
  ShowOwned(IsUnlocked(*item));
}

void PlayerItemCardController::SetGreyscale(bool grey) {
  if (!item || !bg) return;
  DrawRarity(item->Rarity, grey);
}

void PlayerItemCardController::HighlightCard(bool highlight) {
  playerHighlighted = highlight;
  // Alpha alone switches the bevel on or off; the alpha set in highlightCol is ignored.
  if (ui::Image* b = bevel) b->SetColor({highlightCol.r, highlightCol.g, highlightCol.b, highlight ? 1.0f : 0.0f});
}

}  // namespace slamvik
