#pragma once
// The shoot-out's introduction and result panels: one panel object whose look, counters,
// start / try-again button and feedback text follow the panel record shown (by index: 0
// "Introduction", 1 "GoldenShotIntroduction", 2 free shot made, 3 free missed, 4 golden made,
// 5 golden missed). Showing plays the panel's "Show" clip, whose events refresh the panel
// (OnPanelUpdated) and end it (OnPanelFinished) through the MiniGamePanelAnimator beside it.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/json/json_record.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace engine {
class Animator;
class Sprite;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace slamvik {

class MiniGamePanelAnimator;

class MiniGamePanel final : public Component {
 public:
  struct Panel {
    std::string Name;
    bool golden = false;
    bool showBottomBar = false;
    static constexpr auto JsonFields() {
      using engine::JsonField;
      return std::tuple{JsonField{"Name", &Panel::Name}, JsonField{"golden", &Panel::golden},
                        JsonField{"showBottomBar", &Panel::showBottomBar}};
    }
  };
  static constexpr float FadeInSeconds = 0.4f, HideDelaySeconds = 0.35f, FadeOutSeconds = 0.3f;
  static constexpr int FirstResultPanel = 2;

  static constexpr auto JsonFields() {
    using P = MiniGamePanel;
    return std::tuple{JsonField{"panels", &P::panels}, JsonField{"backgroundSprites", &P::backgroundSprites},
                      JsonField{"iconSprites", &P::iconSprites}, JsonField{"shotAmountColors", &P::shotAmountColors}};
  }
  static auto LayoutRefs() {
    using P = MiniGamePanel;
    using ui::LayoutRef;
    return std::tuple{LayoutRef{"panelObject", &P::panelObject},
                      LayoutRef{"panelCanvasGroup", &P::panelCanvasGroup},
                      LayoutRef{"panelAnimator", &P::panelAnimator},
                      LayoutRef{"panelEvents", &P::panelEvents},
                      LayoutRef{"bottomBarGo", &P::bottomBarGo},
                      LayoutRef{"bottomBar2Go", &P::bottomBar2Go},
                      LayoutRef{"icon", &P::icon},
                      LayoutRef{"background", &P::background},
                      LayoutRef{"sparkles", &P::sparkles},
                      LayoutRef{"nextShotBtn", &P::nextShotBtn},
                      LayoutRef{"nextShotLabel", &P::nextShotLabel},
                      LayoutRef{"subtitleGoGold", &P::subtitleGoGold},
                      LayoutRef{"subtitleGoFree", &P::subtitleGoFree},
                      LayoutRef{"freeShotAmountLabels", &P::freeShotAmountLabels},
                      LayoutRef{"goldenShotAmountLabels", &P::goldenShotAmountLabels},
                      LayoutRef{"shotFeedbackLabel", &P::shotFeedbackLabel},
                      LayoutRef{"shotAmountBGImages", &P::shotAmountBGImages},
                      LayoutRef{"cancelButtonGO", &P::cancelButtonGO}};
  }

  // The panel shown last, by name, for the headless report.
  static inline Event<std::string> PanelShown;

  void Awake() override;

  void ShowPanel(int index);
  // The one panel of that name; an unknown name shows nothing (logged).
  void ShowPanel(const std::string& name);
  void HidePanel();
  // The animation's refresh frame: the look, counters, button and feedback of `activePanel`.
  void UpdatePanel();
  void UpdateBottomBar();
  void UpdateShotAmounts();
  void UpdateButton();
  void UpdateShotFeedback();
  void PanelFinished();

  // Whether the active panel is an introduction (its name holds "Introduction").
  bool IsIntroduction() const;
  bool IsGolden() const;

  std::vector<Panel> panels;
  Ref<GameObject> panelObject;  // what is switched on and off
  Ref<ui::CanvasGroup> panelCanvasGroup;
  Ref<Animator> panelAnimator;
  Ref<MiniGamePanelAnimator> panelEvents;
  Ref<GameObject> bottomBarGo, bottomBar2Go, sparkles;
  Ref<ui::Image> icon, background;
  std::vector<std::shared_ptr<const Sprite>> backgroundSprites, iconSprites;  // 0 free, 1 golden
  Ref<ui::Button> nextShotBtn;
  Ref<ui::Text> nextShotLabel;
  Ref<GameObject> subtitleGoGold, subtitleGoFree;
  std::vector<Ref<ui::Text>> freeShotAmountLabels, goldenShotAmountLabels;
  Ref<ui::Text> shotFeedbackLabel;
  std::vector<Ref<ui::Image>> shotAmountBGImages;
  Ref<GameObject> cancelButtonGO;
  Ref<GameObject> cam;  // the interface camera, set by the mini-game
  std::vector<Color> shotAmountColors{Color(0, 0, 1, 1), Color(1, 235.0f / 255, 4.0f / 255, 1)};
  int activePanel = 0;

  Event<> OnPanelUpdated;
  Event<> OnPanelFinished;

 private:
  const Panel* Active() const;
  void ShowAnimation();
};

}  // namespace slamvik
