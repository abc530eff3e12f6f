/*
 * Keeps the engine's haptics flag and the stored preference in step: Start restores the flag, and
 * VibrationOnOff flips it and passes the new value on for saving.
 */
#include "src/shell/taptic_manager.h"

#include "engine/sdk/haptics.h"
#include "engine/storage/preference_store.h"
#include "src/shell/quality_settings_controller.h"

namespace slamvik {

void TapticManager::Awake() {
  // The older copy is looked up before TakeOverInstance, because afterwards Current() stands for
  // this copy.
  if (TapticManager* older = Current(); older && older != this) Destroy(&older->gameObject());
  TakeOverInstance();
  // A screen's copy lives inside its screen and goes with it.
  if (!gameObject().transform().parent()) DontDestroyOnLoad(&gameObject());
}

void TapticManager::OnDestroy() { ReleaseInstance(); }

void TapticManager::Start() {
  Haptics::Current().SetEnabled(Preferences::GetInt(QualitySettingsController::HapticsKey, 0) == 1);
}

void TapticManager::VibrationOnOff() {
  Haptics& haptics = Haptics::Current();
  const bool on = !haptics.enabled();
  haptics.SetEnabled(on);
  if (QualitySettingsController* quality = QualitySettingsController::Current()) {
    quality->ToggleActionHaptics(on);
    return;
  }
  Preferences::SetInt(QualitySettingsController::HapticsKey, on ? 1 : 0);
  Preferences::Save();
}

}  // namespace slamvik
