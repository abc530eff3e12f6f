/*
 * Applies a quality level to the engine and stores it. Start, the device's event and the layout's
 * SetQualityLevel call share one handler, which clamps the level, sets it, derives the target
 * frame rate, saves and updates the buttons. ApplyChanges is a shorter path for a level picked by
 * a caller. The rate operations take an index into a fixed table of rates.
 */
#include "src/shell/quality_settings_controller.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/device/quality_settings.h"
#include "engine/storage/preference_store.h"
#include "src/shell/current_device.h"

namespace slamvik {

namespace {
bool Contains(const std::vector<int>& levels, int level) {
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}
// The rates the frame-rate and physics-rate choices stand for, by index.
constexpr int RateChoices[] = {30, 60, 75, 120};
}  // namespace

void QualitySettingsController::Awake() {
  // The newest copy takes over; the older one's object goes.
  if (QualitySettingsController* older = Current(); older && older != this) Destroy(&older->gameObject());
  // Comes after the lookup above, which needs the older copy still to be the current one.
  TakeOverInstance();
  Listen(CurrentDevice::OnQualityLevelChanged, [this](int level) { CurrentDevice_OnQualityLevelChanged(level); });
}

void QualitySettingsController::OnDestroy() { ReleaseInstance(); }

void QualitySettingsController::OnEnable() {
  // A missing key reads as 0, so haptics are off until they have been switched on; the call below
  // writes that value back.
  const bool on = Preferences::GetInt(HapticsKey, 0) == 1;
  if (QualitySettingsController* instance = Current()) instance->ToggleActionHaptics(on);
}

void QualitySettingsController::Start() {
  qualitySettingsNames = QualitySettings::names();
  currentQualityLevel = QualitySettings::level();
  targetFrameRate = default60fps ? 60 : 30;
  // A stored level is applied and ends the setup. Without one, the code below stores level 0
  // through the same handler, so the next start takes this branch.
  if (Preferences::HasKey(QualityKey)) {
    CurrentDevice_OnQualityLevelChanged(Preferences::GetInt(QualityKey));
    return;
  }
  CurrentDevice::Current()->SetQualityLevel();
  currentQualityLevel = 0;
  CurrentDevice_OnQualityLevelChanged(0);
  if (QualitySettings::level() == 0) ToggleActionHaptics(false);
}

// Before Start has filled the names, the count comes from the engine. With four levels, 7 becomes
// 3 and -1 becomes 0; the inner max keeps the upper bound from falling below 0 when there are no
// levels, as std::clamp requires.
int QualitySettingsController::Clamped(int level) const {
  const size_t levels = qualitySettingsNames.empty() ? QualitySettings::names().size() : qualitySettingsNames.size();
  return std::clamp(level, 0, std::max(0, static_cast<int>(levels) - 1));
}

int QualitySettingsController::FrameRateFor(int level) const {
  // Tested first, so a level in both lists gets 120.
  if (Contains(enable120fpsForQualityLevels, level)) return 120;
  if (Contains(enable60fpsForQualityLevels, level)) return 60;
  return 30;
}

void QualitySettingsController::CurrentDevice_OnQualityLevelChanged(int level) {
  level = Clamped(level);
  currentQualityLevel = level;
  QualitySettings::SetLevel(level);
  targetFrameRate = FrameRateFor(level);
  Application::SetTargetFrameRate(ApplicationFrameRate);
  Preferences::SetInt(QualityKey, level);
  Preferences::Save();
  if (ButtonGroupController* buttons = qualityButtons.get()) buttons->SetValue(level);
}

// Unlike the event handler, this leaves the buttons and the application's frame rate alone and
// does not call Save. The comparison uses the level as passed, before clamping.
void QualitySettingsController::ApplyChanges(int selectedQualityLevel) {
  if (selectedQualityLevel == currentQualityLevel) return;
  const int level = Clamped(selectedQualityLevel);
  currentQualityLevel = level;
  QualitySettings::SetLevel(level);
  targetFrameRate = FrameRateFor(level);
  Preferences::SetInt(QualityKey, level);
}

void QualitySettingsController::ToggleActionHaptics(bool on) {
  Preferences::SetInt(HapticsKey, on ? 1 : 0);
  Preferences::Save();
}

void QualitySettingsController::StoreFrameRate() {
  Application::SetTargetFrameRate(ApplicationFrameRate);
  Preferences::SetInt(FrameRateKey, targetFrameRate);
}

void QualitySettingsController::SetTargetFrameRate(int rate) {
  // Index 2 picks 75; an index outside the table keeps the earlier rate, which is still stored
  // below.
  if (rate >= 0 && rate < static_cast<int>(std::size(RateChoices))) targetFrameRate = RateChoices[rate];
  StoreFrameRate();
}

void QualitySettingsController::ChangeTargetFrameRate(int) { StoreFrameRate(); }
void QualitySettingsController::Toggle60FPSMode(bool) { StoreFrameRate(); }

void QualitySettingsController::SetPhysicsRate(int rate) {
  if (rate >= 0 && rate < static_cast<int>(std::size(RateChoices))) targetPhysicsRate = RateChoices[rate];
  // No rate chosen yet keeps the step as it is.
  if (targetPhysicsRate > 0) Time::SetFixedDeltaTime(1.0f / static_cast<float>(targetPhysicsRate));
}

// Reads the level back from the engine, so ApplyChanges compares with the one in force.
void QualitySettingsController::ShowPanel() { currentQualityLevel = QualitySettings::level(); }

}  // namespace slamvik
