/*
 * Turns a tap on a game-mode button into a request for the next screen and lets the menu restyle
 * the button. Requests go out through static events, so the button holds no pointer to whoever
 * opens the screens. The profile only decides between going on with a running championship or
 * tournament and starting a new one.
 */
#include "src/competitions/game_mode_button.h"

#include "engine/core/log.h"
#include "src/competitions/tier_menu_controller.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/audio_manager.h"

namespace slamvik {

namespace {
// Gives null for an index outside the list, and the callers then keep the image as it is. With a
// single sprite in the list, index 1 changes nothing.
const std::shared_ptr<const Sprite>* SpriteAt(const std::vector<std::shared_ptr<const Sprite>>& sprites, int index) {
  if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
  return &sprites[static_cast<size_t>(index)];
}
}  // namespace

void GameModeButton::Start() {
  SetLockedPanel(locked);
  if (button) button->SetInteractable(!locked);
}

void GameModeButton::Btn_LoadGameMode() {
  if (AudioManager* audio = AudioManager::Current()) audio->PlaySFX("Press");
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  const OfflineProfileData* profile = holder ? holder->ProfileData.get() : nullptr;
  switch (gameMode) {
    case GameType::MiniGame:
      if (MiniGameAsked.empty())
        Log::Warning("GameModeButton: no mini-game manager in this scene; the shoot-out does not start");
      MiniGameAsked.Raise(ShootOutCode);
      break;
    case GameType::Championship:
      MainGameDataHolder::OnMenuAsked.Raise(profile && profile->userChampionship ? "mapmenu" : "championshipmenu");
      break;
    case GameType::Tournament:
      MainGameDataHolder::OnMenuAsked.Raise(profile && profile->userTournament ? "playoffs" : "playoffstiermenu");
      break;
    default:
      MainGameDataHolder::OnMenuAsked.Raise("tiermenu");
      // Current is looked up after the event, so that a tier menu which only comes to life through
      // it is found too.
      if (TierMenuController* tiers = TierMenuController::Current()) tiers->UpdateLevelInfo();
      break;
  }
}

void GameModeButton::UpdateButton(const std::string& labelString, int spriteIndex) {
  if (label) label->SetText(labelString);
  if (auto* sprite = SpriteAt(backgroundSprites, spriteIndex); sprite && backgroundImg)
    backgroundImg->SetSprite(*sprite);
  if (auto* sprite = SpriteAt(iconSprites, spriteIndex); sprite && iconImg) iconImg->SetSprite(*sprite);
}

void GameModeButton::UpdateButton(const std::string& labelString, std::shared_ptr<const Sprite> sprite) {
  // Index 0 puts on the normal background and icon first; the given sprite then replaces the icon,
  // while a null one leaves the normal icon.
  UpdateButton(labelString, 0);
  if (sprite && iconImg) iconImg->SetSprite(std::move(sprite));
}

void GameModeButton::UpdateStatusLabel(const std::string& status) {
  if (statusLabel) statusLabel->SetText(status);
}

// Changes the panel only; whether the button takes taps is settled from the locked flag in Start.
void GameModeButton::SetLockedPanel(bool showLockedPanel) {
  if (lockedPanel) lockedPanel->SetActive(showLockedPanel);
}

}  // namespace slamvik
