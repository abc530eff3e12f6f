/*
 * Runs the team-size picker: a mask opens over the option buttons, and the chosen size goes to the
 * game settings through the profile holder. Label, images and indicator follow the holder's update
 * event rather than the tap, so a change made elsewhere shows as well. The user's level decides
 * which options are unlocked, and their count bounds the stepping through sizes. An open panel
 * closes by itself after hideTimeout seconds without a toggle.
 */
#include "src/competitions/player_number_button.h"

#include "engine/core/time.h"
#include "engine/culture/number_format.h"
#include "engine/tween/motion_tweens.h"
#include "engine/ui/event_system.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

void PlayerNumberButton::Awake() {
  buttons.clear();
  for (size_t k = 0; k < optionButtons.size(); ++k) {
    NumberButton option;
    option.button = optionButtons[k];
    // Labels are paired with buttons by position; an option beyond the end of the label list
    // simply has none. Option k stands for a team of k + 1 players throughout.
    if (k < unlockAtLabels.size()) option.unlockAtLabel = unlockAtLabels[k];
    if (option.button) option.rectTransform = option.button->GetComponent<ui::RectTransform>();
    buttons.push_back(option);
  }
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) {
    Listen(holder->OnPlayersPerTeamUpdated, [this] { OnPlayersPerTeamUpdated(); });
    Listen(holder->OnUserLeveledUp, [this] { HandleUserChanged(); });
  }
  Listen(MainGameDataHolder::OnProfileDataLoaded, [this] { HandleUserChanged(); });
}

void PlayerNumberButton::OnEnable() {
  HandleUserChanged();
  if (ui::EventSystem* events = ui::EventSystem::current()) events->SetSelectedGameObject(&gameObject());
}

void PlayerNumberButton::OnDisable() { HidePanel(false); }

void PlayerNumberButton::Update() {
  if (!showingPanel) {
    timer = 0;
    return;
  }
  timer += Time::deltaTime();
  if (timer > hideTimeout) HidePanel(true);
}

void PlayerNumberButton::HandleUserChanged() {
  const int userLevel = CurrentUserLevel();
  // This counts the unlocked options, yet TogglePanel uses it as the largest size allowed. The two
  // agree as long as the required level does not fall when the size grows.
  maxPlayers = 0;
  for (size_t k = 0; k < buttons.size(); ++k) {
    const int required = RequiredLevelForTeamSize(static_cast<int>(k) + 1);
    const bool unlocked = userLevel >= required;
    if (buttons[k].button) buttons[k].button->SetInteractable(unlocked);
    if (ui::Text* label = buttons[k].unlockAtLabel.get()) {
      label->SetText(Culture::Format("Unlock At\nLevel {0}", required));
      label->gameObject().SetActive(!unlocked);
    }
    if (unlocked) ++maxPlayers;
  }
  OnPlayersPerTeamUpdated();
}

void PlayerNumberButton::OnPlayersPerTeamUpdated() {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder || !holder->gameSettings()) return;
  const int current = holder->gameSettings()->PlayersPerTeam();
  if (playerCountLabel) playerCountLabel->SetText(TeamSizeText(current));
  // Sizes start at 1 and buttons at 0, so size 3 marks buttons[2]. A size without a button leaves
  // the indicator where it was.
  const int index = current - 1;
  if (currentModeIndicator && index >= 0 && index < static_cast<int>(buttons.size()) && buttons[index].button) {
    // As a child of the chosen button, the indicator travels with it while the options slide.
    currentModeIndicator->transform().SetParent(&buttons[index].button->transform(), false);
    currentModeIndicator->SetAnchoredPosition({0, 0});
  }
  for (size_t k = 0; k < playerImages.size(); ++k)
    if (playerImages[k]) playerImages[k]->SetActive(static_cast<int>(k) + 1 == current);
}

void PlayerNumberButton::TogglePanel() {
  timer = 0;
  if (!showingPanel) {
    ShowPanel();
    return;
  }
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  if (!holder || !holder->gameSettings()) return;
  // On an open panel the toggle steps to the next size instead of closing: with three sizes
  // unlocked it goes 1, 2, 3 and back to 1.
  int next = holder->gameSettings()->PlayersPerTeam() + 1;
  if (next > maxPlayers) next = 1;
  holder->SetPlayersPerTeamGameSettings(next);
}

void PlayerNumberButton::ShowPanel() {
  if (showingPanel) return;
  OnPlayersPerTeamUpdated();
  MotionTweens::Value<float>(this, 0, OpenMaskHeight, lerpTime, [this](float v) { UpdateMaskHeight(v); });
  MoveOptions(true, true);
  showingPanel = true;
}

void PlayerNumberButton::SetPlayersPerTeam(int playersPerTeam) {
  StartRoutine(SetPlayersPerTeamRoutine(playersPerTeam));
}

// Waits as long as the closing tweens take before storing the size, so the change comes once the
// panel is shut. The holder is looked up after the wait, since it may have gone meanwhile.
Routine PlayerNumberButton::SetPlayersPerTeamRoutine(int playersPerTeam) {
  HidePanel(true);
  co_await WaitForSeconds{lerpTime};
  if (MainGameDataHolder* holder = MainGameDataHolder::Current()) holder->SetPlayersPerTeamGameSettings(playersPerTeam);
}

// A smooth close of a closed panel only resets the timer. The abrupt one, used on disabling, does
// its work in either state, as a closing tween may still be running when showingPanel is already
// false.
void PlayerNumberButton::HidePanel(bool smooth) {
  timer = 0;
  if (smooth) {
    if (showingPanel) {
      MotionTweens::Value<float>(this, ClosingMaskHeight, 0, lerpTime, [this](float v) { UpdateMaskHeight(v); });
      MoveOptions(false, true);
    }
  } else {
    // A tween left alive would set the mask height again after the line below has closed it.
    MotionTweens::Kill(this);
    UpdateMaskHeight(0);
    MoveOptions(false, false);
  }
  showingPanel = false;
}

void PlayerNumberButton::MoveOptions(bool open, bool smooth) {
  for (size_t k = 0; k < buttons.size(); ++k) {
    ui::RectTransform* rect = buttons[k].rectTransform.get();
    if (!rect) continue;
    // Closed, the options lie on top of each other at 0; open, the third one sits at twice
    // OptionSpacing.
    const float y = open ? OptionSpacing * static_cast<float>(k) : 0;
    if (smooth) {
      MotionTweens::MoveAnchoredY(*rect, y, lerpTime);
    } else {
      // The slide was started on the option's own rect, so it is stopped there; HidePanel's Kill
      // names this component instead.
      MotionTweens::Kill(rect);
      rect->SetAnchoredPosition({0, 0});
    }
  }
}

void PlayerNumberButton::UpdateMaskHeight(float value) {
  if (mask) mask->SetSizeDelta({mask->sizeDelta().x, value});
}

}  // namespace slamvik
