/*
 * Fills the level-up panel's labels and plays its animation and effect. SetValues writes the
 * numbers and badges while PlayLevelUp activates the object, so the values should be set first.
 */
#include "src/menu/level_up_animator.h"

#include "src/profile/main_game_data_holder.h"
#include "src/shell/audio_manager.h"

namespace slamvik {

namespace {
// The number as a plain integer; its row shows only for more than 0.
void ShowAmount(ui::Text* label, int amount) {
  if (!label) return;
  label->SetText(std::to_string(amount));
  // The label's parent is what gets hidden, so each amount needs a row of its own.
  if (Transform* row = label->transform().parent()) row->gameObject().SetActive(amount > 0);
}
}  // namespace

void LevelUpAnimator::Awake() {
  RegisterCall("PlayVFX", [this] { PlayVFX(); });
  RegisterCall("AnimationFinished", [this] { AnimationFinished(); });
}

void LevelUpAnimator::SetValues(int startLevel, int coins, int cash, int rookie, int pro, int elite) {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  // The new level comes from the profile, which must already hold it; without a profile both
  // labels show startLevel.
  const int level = holder ? holder->ProfileData->userProfile->userLevel : startLevel;
  if (previousLevel) previousLevel->SetText(std::to_string(startLevel));
  if (currentLevel) currentLevel->SetText(std::to_string(level));
  ShowAmount(coinLabel.get(), coins);
  ShowAmount(cashLabel.get(), cash);
  ShowAmount(rookiePackLabel.get(), rookie);
  ShowAmount(proPackLabel.get(), pro);
  ShowAmount(elitePackLabel.get(), elite);
  // A badge only for the level-up that crosses the size's level.
  auto opens = [&](int minimum) { return level >= minimum && startLevel < minimum; };
  // For a minimum of 5, going from 4 to 6 shows the badge, while 5 to 6 hides it.
  if (mode2v2) mode2v2->SetActive(holder && opens(holder->min2v2Level));
  if (mode3v3) mode3v3->SetActive(holder && opens(holder->min3v3Level));
}

void LevelUpAnimator::PlayLevelUp() {
  // LevelUpRewardController's panel routine then waits until this object is inactive again.
  gameObject().SetActive(true);
  if (animator) animator->SetTrigger("LevelUp");
  SetPlayerName();
}

void LevelUpAnimator::SetPlayerName() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (usernameText && holder) usernameText->SetText(holder->ProfileData->userProfile->userName);
}

void LevelUpAnimator::PlayVFX() {
  if (levelUpVFX) {
    // Switching off first restarts an effect left active by an earlier call; activating it again
    // would change nothing.
    levelUpVFX->SetActive(false);
    levelUpVFX->SetActive(true);
  }
  if (AudioManager* audio = AudioManager::Current()) audio->PlaySFX("LevelUp");
}

}  // namespace slamvik
