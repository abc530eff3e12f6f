#pragma once
// The settings screen's quality choice (a row of quality buttons), the stored quality and
// haptics preferences, and the frame-rate and physics-rate operations. The newest copy is the
// instance and removes the older one's object. Levels are kept within 0..levels-1 wherever
// they come from (a stored value, a button, a caller).

#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/layout_types.h"
#include "src/shell/single_instance.h"
#include "src/shell/ui/button_group_controller.h"
#include "src/slamvik.h"

namespace slamvik {

class QualitySettingsController final : public SingleInstance<QualitySettingsController> {
 public:
  static constexpr const char* QualityKey = "QUALITY SETTINGS";
  static constexpr const char* FrameRateKey = "FRAMERATE SETTINGS";
  static constexpr const char* HapticsKey = "ACTION HAPTICS SETTINGS";
  // The application's frame rate whatever is chosen; the chosen rates are only stored.
  static constexpr int ApplicationFrameRate = 300;

  int targetFrameRate = 60;
  int targetPhysicsRate = 0;  // 0 until a rate is chosen
  int currentQualityLevel = 0;
  std::vector<std::string> qualitySettingsNames;
  int defaultQualityLevel = 0;  // authored; not read
  bool default60fps = true;
  std::vector<int> enableDynamicPhysicsForQualityLevels;  // authored; not read
  std::vector<int> enable60fpsForQualityLevels{1, 2};
  std::vector<int> enable120fpsForQualityLevels{3};
  Ref<ButtonGroupController> qualityButtons;

  static constexpr auto JsonFields() {
    using Q = QualitySettingsController;
    return std::tuple{JsonField{"default60fps", &Q::default60fps},
                      JsonField{"enable60fpsForQualityLevels", &Q::enable60fpsForQualityLevels},
                      JsonField{"enable120fpsForQualityLevels", &Q::enable120fpsForQualityLevels}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"qualityButtons", &QualitySettingsController::qualityButtons}};
  }
  static auto LayoutCalls() {
    using Q = QualitySettingsController;
    return std::tuple{ui::LayoutCall{"SetQualityLevel", &Q::SetQualityLevel},
                      ui::LayoutCall{"ShowPanel", &Q::ShowPanel}};
  }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void CurrentDevice_OnQualityLevelChanged(int level);
  void SetQualityLevel(int level) { CurrentDevice_OnQualityLevelChanged(level); }
  void ApplyChanges(int selectedQualityLevel);
  void ToggleActionHaptics(bool on);
  void SetTargetFrameRate(int rate);
  void ChangeTargetFrameRate(int newTargetFrameRateIndex);
  void Toggle60FPSMode(bool fps60enabled);
  void SetPhysicsRate(int rate);
  void ShowPanel();
  void HidePanel() {}
  void Cancel() {}

  // 120 when the level is in the 120-fps list, else 60 when in the 60-fps list, else 30.
  int FrameRateFor(int level) const;

 private:
  int Clamped(int level) const;
  void StoreFrameRate();
};

}  // namespace slamvik
