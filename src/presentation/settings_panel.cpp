/*
 * Switches between the options page and the concede page, and keeps the gauge choice in step
 * between its field, the icon, the display and the preference store. CheckGaugeSelection loads the
 * choice and SwitchGaugePosition flips and stores it; both go through ShowGauge to pass it on.
 */
#include "src/presentation/settings_panel.h"

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/image.h"
#include "src/match/gameplay_controller.h"
#include "src/presentation/main_ui.h"
#include "src/profile/analytics_level.h"
#include "src/profile/level.h"
#include "src/shell/analytics_controller.h"

namespace slamvik {

void SettingsPanel::ConcedeGame() {
  if (concedePanel) concedePanel->SetActive(true);
  if (settingsPanel) settingsPanel->SetActive(false);
}

void SettingsPanel::CancelQuitGame() {
  if (settingsPanel) settingsPanel->SetActive(true);
  if (concedePanel) concedePanel->SetActive(false);
}

// Going back to the options page first means the panel does not open on the confirmation page next
// time.
void SettingsPanel::ClosePanel() {
  CancelQuitGame();
  if (MainUI* ui = MainUI::Current()) ui->ActivateGameplayUI(true);
}

void SettingsPanel::ConfirmQuitGame() {
  // The quit is reported before leaving, while the current level can still be asked for; without
  // analytics the match is left all the same.
  if (AnalyticsController* analytics = AnalyticsController::Current()) {
    GameplayController* gc = GameplayController::Current();
    analytics->LevelFinish(AnalyticsLevelOf(gc ? gc->currentLevel.get() : nullptr),
                           AnalyticsController::GameResult::Quit);
  }
  MainUI::BTN_ReturnToMenu();
}

void SettingsPanel::ShowGauge() {
  // The cast turns a negative index into a huge one, so this single comparison rejects both ends;
  // with no sprites the icon keeps its picture.
  if (ui::Image* icon = gaugeIcon)
    if (static_cast<size_t>(isGaugeOnTop) < gaugeSprites.size())
      icon->SetSprite(gaugeSprites[static_cast<size_t>(isGaugeOnTop)]);
  if (MainUI* ui = MainUI::Current()) ui->isOnTopGaugeSelected = isGaugeOnTop == 1;
}

void SettingsPanel::CheckGaugeSelection() {
  isGaugeOnTop = Preferences::GetInt(GaugeSelectionKey, 0);
  // Only 0 and 1 mean something; anything else would pick a sprite that is not there.
  if (isGaugeOnTop != 0 && isGaugeOnTop != 1) {
    Log::Warning(Log::Text("\"", GaugeSelectionKey, "\" holds ", isGaugeOnTop, "; the gauge goes below the player"));
    // Corrected in memory only; the stored value is replaced at the next switch.
    isGaugeOnTop = 0;
  }
  ShowGauge();
  Preferences::Save();
}

void SettingsPanel::SwitchGaugePosition() {
  isGaugeOnTop = isGaugeOnTop == 1 ? 0 : 1;
  ShowGauge();
  Preferences::SetInt(GaugeSelectionKey, isGaugeOnTop);
  Preferences::Save();
}

}  // namespace slamvik
