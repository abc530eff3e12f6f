#pragma once
// The in-match options: concede (with its confirmation page) and the power gauge's
// position, above the player or below, kept in the preference store.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace engine::ui {
class Image;
}

namespace slamvik {

class MainUI;

class SettingsPanel final : public Component {
 public:
  // 0: the gauge below the player (the default), 1: above; a plain key, saved at once.
  static constexpr const char* GaugeSelectionKey = "GAUGE SELECTION";

  void ConcedeGame();
  void CancelQuitGame();
  void ClosePanel();
  // Reports the match as quit and leaves for the menu.
  void ConfirmQuitGame();
  void SwitchGaugePosition();
  void CheckGaugeSelection();

  Ref<MainUI> mainUI;
  Ref<GameObject> settingsPanel, concedePanel;
  Ref<ui::Image> gaugeIcon;
  std::vector<std::shared_ptr<const Sprite>> gaugeSprites;  // 0 below, 1 on top
  int isGaugeOnTop = 0;

  static constexpr auto JsonFields() { return std::tuple{JsonField{"gaugeSprites", &SettingsPanel::gaugeSprites}}; }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"mainUI", &SettingsPanel::mainUI},
                      ui::LayoutRef{"settingsPanel", &SettingsPanel::settingsPanel},
                      ui::LayoutRef{"concedePanel", &SettingsPanel::concedePanel},
                      ui::LayoutRef{"gaugeIcon", &SettingsPanel::gaugeIcon}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"ConcedeGame", &SettingsPanel::ConcedeGame},
                      ui::LayoutCall{"CancelQuitGame", &SettingsPanel::CancelQuitGame},
                      ui::LayoutCall{"ClosePanel", &SettingsPanel::ClosePanel},
                      ui::LayoutCall{"ConfirmQuitGame", &SettingsPanel::ConfirmQuitGame},
                      ui::LayoutCall{"SwitchGaugePosition", &SettingsPanel::SwitchGaugePosition}};
  }

 private:
  void ShowGauge();
};

}  // namespace slamvik
