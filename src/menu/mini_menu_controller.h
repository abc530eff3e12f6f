#pragma once
// The menu scene's panel switch: shows exactly one panel at a time by its text alias and
// announces every switch. The panels are the layout's: `panelAliases[i]` names the panel whose
// animator is `panelAnimators[i]` ("Show" and "Hide" triggers); `panelShowing[i]` says which
// one the scene starts with. Several aliases may name one panel ("mainmenu", "menu", "Menu").

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_types.h"
#include "src/menu/menu_event.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class MiniMenuController final : public SingleInstance<MiniMenuController> {
 public:
  struct MenuPanel {
    std::string alias;
    Ref<Animator> animator;
    bool showing = false;
  };
  struct AspectObjectTransformModifiers {
    Ref<GameObject> target;
    Vector3 wideScaleMod, widePositionMod, tallScaleMod, tallPositionMod;
  };

  static constexpr const char* ShowTrigger = "Show";
  static constexpr const char* HideTrigger = "Hide";
  static constexpr const char* MainMenuScenePreference = "MainMenuScene";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowMenu(const std::string& alias);
  bool WideAspect() const { return wideAspect; }

  std::string showingMenuAlias;
  std::string lastMenuAlias;
  float aspectRatio = 0;
  bool scaleCanvasWithAspectRatio = false;
  float aspectRatioSplit = 0;
  float wideAspectCanvasScaleFactor = 0, tallAspectCanvasScaleFactor = 0;
  bool setupAtStart = false;
  bool showSeasonPassButton = false;
  std::vector<MenuPanel> menuPanels;
  Ref<GameObject> seasonPassButton;
  std::vector<AspectObjectTransformModifiers> aspectObjectMods;
  Ref<ui::CanvasScaler> canvasScaler;
  int lastPanel = 0;
  MenuEvent OnMenuChanged;
  bool wideAspect = false;

  // How a layout lists the panels (made into `menuPanels` when the controller wakes).
  std::vector<std::string> panelAliases;
  std::vector<Ref<Animator>> panelAnimators;
  std::vector<bool> panelShowing;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"scaleCanvasWithAspectRatio", &MiniMenuController::scaleCanvasWithAspectRatio},
                      JsonField{"aspectRatioSplit", &MiniMenuController::aspectRatioSplit},
                      JsonField{"wideAspectCanvasScaleFactor", &MiniMenuController::wideAspectCanvasScaleFactor},
                      JsonField{"tallAspectCanvasScaleFactor", &MiniMenuController::tallAspectCanvasScaleFactor},
                      JsonField{"setupAtStart", &MiniMenuController::setupAtStart},
                      JsonField{"showSeasonPassButton", &MiniMenuController::showSeasonPassButton},
                      JsonField{"lastPanel", &MiniMenuController::lastPanel},
                      JsonField{"wideAspect", &MiniMenuController::wideAspect},
                      JsonField{"panelAliases", &MiniMenuController::panelAliases},
                      JsonField{"panelShowing", &MiniMenuController::panelShowing}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"panelAnimators", &MiniMenuController::panelAnimators},
                      ui::LayoutRef{"seasonPassButton", &MiniMenuController::seasonPassButton},
                      ui::LayoutRef{"canvasScaler", &MiniMenuController::canvasScaler}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"ShowMenu", &MiniMenuController::ShowMenu}}; }

 private:
  void Show(MenuPanel& panel);
  void Hide(MenuPanel& panel);
};

}  // namespace slamvik
