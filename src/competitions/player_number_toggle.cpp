/*
 * Steps the stored players-per-team setting through 1, 2, 3 and back to 1, one step a tap. The tap
 * handler asks NextTeamSize for the step, shows the popup if the size is locked, and writes the
 * result to the data holder, whose events redraw the label. The mode button applies the same kind
 * of level gate, once each time it is enabled.
 */
#include "src/competitions/player_number_toggle.h"

#include "engine/culture/number_format.h"
#include "engine/tween/motion_tweens.h"
#include "src/competitions/team_size_rules.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

// At level 3 with a 2v2 level of 5, current 1 gives next 1, locked, lockedSize 2 and unlockLevel
// 5.
TeamSizeStep NextTeamSize(int current, int userLevel, int min2v2Level, int min3v3Level) {
  TeamSizeStep step;
  switch (current) {
    case 1:
      step.next = 2;
      step.locked = userLevel < min2v2Level;
      step.unlockLevel = min2v2Level;
      break;
    case 2:
      step.next = 3;
      step.locked = userLevel < min3v3Level;
      step.unlockLevel = min3v3Level;
      break;
    case 3:
      step.next = 1;
      break;
    // A size outside 1 to 3 stays as it is and counts as unlocked.
    default:
      step.next = current;
      break;
  }
  if (step.locked) {
    // Must copy next before it is reset, or the popup would name size 1.
    step.lockedSize = step.next;
    step.next = 1;
  }
  return step;
}

void PlayerNumberToggle::Awake() {
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) {
    Listen(holder->OnPlayersPerTeamUpdated, [this] { UpdateLabel(); });
    Listen(holder->OnUserLeveledUp, [this] { UpdateLabel(); });
  }
  Listen(MainGameDataHolder::OnProfileDataLoaded, [this] { UpdateLabel(); });
}

void PlayerNumberToggle::OnEnable() { UpdateLabel(); }

void PlayerNumberToggle::OnDisable() {
  // Disabling can cut the popup short, so its tweens are stopped and it is hidden for the next
  // enable.
  if (!lockedPanel) return;
  MotionTweens::Kill(lockedPanel.get());
  lockedPanel->transform().SetLocalScale({0, 0, 0});
}

void PlayerNumberToggle::UpdateLabel() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (modeLabel && holder && holder->gameSettings())
    modeLabel->SetText(TeamSizeText(holder->gameSettings()->PlayersPerTeam()));
}

void PlayerNumberToggle::Btn_TogglePlayersPerTeam() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder || !holder->gameSettings()) return;
  TeamSizeStep step = NextTeamSize(holder->gameSettings()->PlayersPerTeam(), CurrentUserLevel(), holder->min2v2Level,
                                   holder->min3v3Level);
  if (step.locked) ShowLockedPopup(step.lockedSize, step.unlockLevel);
  holder->SetPlayersPerTeamGameSettings(step.next);
}

void PlayerNumberToggle::ShowLockedPopup(int size, int level) {
  if (lockedModeLabel) lockedModeLabel->SetText(TeamSizeText(size));
  if (lockedModeLevelLabel) lockedModeLevelLabel->SetText(Culture::FormatNumber(level));
  if (!lockedPanel) return;
  // A second tap must cancel the earlier delayed shrink, or it would close the new popup early.
  MotionTweens::Kill(lockedPanel.get());
  MotionTweens::Scale(lockedPanel->transform(), 1.0f, PopupSeconds).SetEase(Ease::InBounce);
  // Starts after 0.25 + 3 = 3.25 seconds, when the growth has ended and the popup has stayed.
  MotionTweens::Scale(lockedPanel->transform(), 0.0f, PopupSeconds)
      .SetEase(Ease::OutBounce)
      .SetDelay(PopupSeconds + PopupStaySeconds);
}

void PlayModeButton::Awake() {
  if (!btn) btn = GetComponent<ui::Button>();
}

void PlayModeButton::OnEnable() {
  if (!btn || !unlockedAtLabel || (playMode != 2 && playMode != 3)) return;
  const int required = RequiredLevelForTeamSize(playMode);
  const bool open = CurrentUserLevel() >= required;
  btn->SetInteractable(open);
  unlockedAtLabel->SetText(Culture::Format("Unlocked At Level {0}", required));
  unlockedAtLabel->gameObject().SetActive(!open);
}

}  // namespace slamvik
