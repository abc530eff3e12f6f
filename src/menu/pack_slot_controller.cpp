/*
 * Draws one pack slot and keeps its unlock countdown fresh. Draw stores the chest and sets the
 * art; for a chest with an unlock time it also parses that time and starts the countdown, whose
 * routine rewrites the labels through ShowTimeLeft. OnEnable restarts the countdown from the
 * stored chest and time, without a new Draw. A tap depends on the same stored chest: it opens the
 * popup or plays the hint.
 */
#include "src/menu/pack_slot_controller.h"

#include "engine/culture/date_format.h"
#include "engine/tween/motion_tweens.h"
#include "src/menu/chest_popup_controller.h"
#include "src/menu/pack_time_text.h"
#include "src/online/game_time.h"
#include "src/profile/item_collection.h"
#include "src/profile/user_chest.h"
#include "src/shell/audio_manager.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

namespace {
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetShown(Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}
}  // namespace

void PackSlotController::OnEnable() {
  // Deactivation stopped the countdown; a slot shown again picks it up.
  if (userChest && !userChest->UnlocksAt.empty()) RestartCountdown();
}

void PackSlotController::Draw(std::shared_ptr<UserChest> chest) {
  userChest = std::move(chest);
  const bool hasPack = userChest != nullptr;
  if (switchOffOnNull) gameObject().SetActive(hasPack);
  if (packImage) packImage->SetColor(Color(1, 1, 1, hasPack ? 1 : EmptyAlpha));
  SetShown(packLabelImage.get(), hasPack);
  SetShown(particleEffect.get(), hasPack);
  SetShown(packSlotImage.get(), !hasPack);
  SpriteManager* sprites = SpriteManager::Current();
  if (hasPack) {
    SetShown(packSlotText.get(), false);
    SetShown(packButton.get(), true);
    std::shared_ptr<Pack> pack = ItemCollection::Current()->GetPack(userChest->PackId);
    if (pack) {
      // Rarity 3 takes particleMaterials[2]; a rarity outside the list leaves the glow's colour as
      // it was.
      if (auto* glow = particleEffect ? particleEffect->GetComponent<ui::Image>() : nullptr;
          glow && pack->Rarity >= 1 && pack->Rarity <= static_cast<int>(particleMaterials.size()))
        glow->SetColor(particleMaterials[static_cast<size_t>(pack->Rarity - 1)]);
      if (auto art = sprites->GetPackSprite(pack->Name); art && packImage) packImage->SetSprite(art);
      if (auto art = sprites->GetPackSprite(pack->Name + "_White"); art && packLabelImage)
        packLabelImage->SetSprite(art);
    }
    if (!userChest->UnlocksAt.empty()) {
      if (statusLabel) {
        statusLabel->SetText("UNLOCKING");
        statusLabel->SetColor(orange);
      }
      // A time that cannot be parsed counts as now, so the slot shows as ready instead of waiting.
      unlockTime = Culture::ParseDateTime(userChest->UnlocksAt).value_or(GameTime::Now());
      RestartCountdown();
      // Leaves before the shared lines below, which would blank the labels just written.
      return;
    }
  } else {
    SetShown(packSlotText.get(), true);
    if (countdown_) StopRoutine(countdown_);
    countdown_ = {};
    if (auto art = sprites->GetPackSprite(EmptySprite); art && packImage) packImage->SetSprite(art);
  }
  if (label) label->SetText("");
  if (statusLabel) statusLabel->SetText("");
}

void PackSlotController::RestartCountdown() {
  // Draw and OnEnable can both come here for one chest; stopping the earlier routine first keeps a
  // single countdown running.
  if (countdown_) StopRoutine(countdown_);
  countdown_ = {};
  ShowTimeLeft();  // at once, not a minute late
  // On an inactive object only the text is refreshed; OnEnable starts the routine once the slot
  // shows.
  if (gameObject().activeInHierarchy()) countdown_ = StartRoutine(Countdown());
}

void PackSlotController::ShowTimeLeft() {
  const TimeSpan left = unlockTime - GameTime::Now();
  // Reaching exactly zero already counts as ready.
  if (left <= TimeSpan::Zero()) {
    if (label) label->SetText("Unlock Now");
    if (statusLabel) {
      statusLabel->SetText("READY!");
      statusLabel->SetColor(green);
    }
    return;
  }
  if (label) label->SetText(PackTimeText::Hours(left));
}

Routine PackSlotController::Countdown() {
  for (;;) {
    co_await WaitForSecondsRealtime{CountdownSeconds};
    ShowTimeLeft();
  }
}

void PackSlotController::PackButtonPressed() {
  if (userChest) {
    if (AudioManager* audio = AudioManager::Current()) audio->PlaySFX("PopUp");
    if (ChestPopupController* popup = ChestPopupController::Current()) popup->ShowPanel(userChest);
    return;
  }
  if (!hint) return;
  Transform& t = hint->transform();
  // Ends tweens left from an earlier tap, whose delayed shrink would otherwise cut the new hint
  // short.
  MotionTweens::Kill(&hint->gameObject());
  MotionTweens::Scale(t, 1.0f, HintGrowSeconds);
  // Both tweens are set up at the tap: the hint is full size after 0.5 seconds, starts shrinking
  // at 2 and is gone at 3.5.
  MotionTweens::Scale(t, 0.0f, HintShrinkSeconds).SetDelay(HintShownSeconds).SetEase(Ease::InBack);
}

}  // namespace slamvik
