/*
 * Paints a court card from its `level` and tells the caller whether the court is open. A card
 * without a level is left untouched and reported as locked.
 */
#include "src/competitions/tier_card_controller.h"

#include "engine/culture/number_format.h"
#include "engine/ui/text.h"
#include "src/competitions/team_size_rules.h"

namespace slamvik {

std::string UnlockAtLevelText(int level) { return Culture::Format("Unlock At Level {0}", level); }

bool TierCardController::Draw(bool forceUnlocked) {
  if (!level) return false;
  if (std::shared_ptr<const Sprite> emblem = level->GetEmblem())
    for (const Ref<ui::Image>& image : levelEmblems)
      if (image) image->SetSprite(emblem);
  if (levelBackground)
    if (std::shared_ptr<const Sprite> background = level->GetBackground()) levelBackground->SetSprite(background);
  // With the user at level 5, a court with UnlockLevel 8 stays locked unless `forceUnlocked` is
  // set.
  const bool unlocked = forceUnlocked || CurrentUserLevel() >= level->UnlockLevel;
  if (levelEmblems.size() > 1 && levelEmblems[1]) levelEmblems[1]->gameObject().SetActive(!unlocked);
  if (locked) locked->SetActive(!unlocked);
  if (!unlocked && waveText && waveText->m_TextComponent)
    waveText->m_TextComponent->SetText(UnlockAtLevelText(level->UnlockLevel));
  return unlocked;
}

void TierCardController::ChangeFocus(bool focus) {
  // Only a change of focus sends a trigger. `focusedCard` starts true, so a new card ignores a
  // first focus but plays "Hide" when told it has none.
  if (focus && !focusedCard) {
    if (animator) animator->SetTrigger("Show");
  } else if (!focus && focusedCard) {
    if (animator) animator->SetTrigger("Hide");
  }
  focusedCard = focus;
}

void TierCardController::PlayAnimation() {
  if (waveText) waveText->Wave();
}

}  // namespace slamvik
