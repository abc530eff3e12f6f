#pragma once
// The open and close animation of a popup: a dimming background that fades in its canvas
// group, and a body that scales and slides. Durations are scaled seconds (game time).
//
// A close is refused while the background is inactive or its fade is still running. The
// waits (the waiting overlay) close through CloseWhenFadedIn instead, which keeps a close
// asked during the fade-in and does it when the fade-in ends; an open meanwhile drops it.
// Without that an advert answering within `fadeTime` left the overlay up for good.

#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class PanelOpener final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"openOnEnable", &PanelOpener::openOnEnable},
                      JsonField{"useScale", &PanelOpener::useScale},
                      JsonField{"mainPanelScale", &PanelOpener::mainPanelScale},
                      JsonField{"transitionTime", &PanelOpener::transitionTime},
                      JsonField{"slideFrom", &PanelOpener::slideFrom},
                      JsonField{"fadeTime", &PanelOpener::fadeTime}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"backgroundCanvasGroup", &PanelOpener::backgroundCanvasGroup},
                      ui::LayoutRef{"backgroundPanel", &PanelOpener::backgroundPanel},
                      ui::LayoutRef{"mainPanel", &PanelOpener::mainPanel}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"BTN_OpenPanel", &PanelOpener::BTN_OpenPanel},
                      ui::LayoutCall{"BTN_ClosePanel", &PanelOpener::BTN_ClosePanel},
                      ui::LayoutCall{"CloseWhenFadedIn", &PanelOpener::CloseWhenFadedIn},
                      ui::LayoutCall{"OpenMainPanel", &PanelOpener::OpenMainPanel},
                      ui::LayoutCall{"CloseMainPanel", &PanelOpener::CloseMainPanel},
                      ui::LayoutCall{"OpenInfoPanelSlide", &PanelOpener::OpenInfoPanelSlide},
                      ui::LayoutCall{"CloseInfoPanelSlide", &PanelOpener::CloseInfoPanelSlide},
                      ui::LayoutCall{"SetMainPanelActive", &PanelOpener::SetMainPanelActive}};
  }
  bool panelOpen = false;
  bool openOnEnable = true;
  Ref<ui::CanvasGroup> backgroundCanvasGroup;
  Ref<GameObject> backgroundPanel;
  Ref<GameObject> mainPanel;
  bool useScale = false;
  float mainPanelScale = 1;
  float transitionTime = 1;  // seconds
  Vector2 slideFrom{0, 0};   // world position
  Vector3 _startPosition;    // world position of the opener's own rectangle at creation
  Vector3 targetScale{1, 1, 1};
  float fadeTime = 0;  // seconds

  void Awake() override;
  void OnEnable() override;

  void BTN_OpenPanel();
  void BTN_ClosePanel();
  // The close of a wait: at once when a close is allowed, else kept until the fade-in ends.
  void CloseWhenFadedIn();
  void OpenMainPanel() { SetMainPanelActive(true); }
  void CloseMainPanel() { SetMainPanelActive(false); }
  void OpenInfoPanelSlide();
  void CloseInfoPanelSlide();
  void SetMainPanelActive(bool active);

  bool CanClose() const;
  bool closeKept() const { return closeKept_; }

 private:
  void Close();
  void FadeInEnded(int fade);

  bool closeKept_ = false;
  int fadeIns_ = 0;  // counts fade-ins, so only the latest one's end lets a kept close through
};

}  // namespace slamvik
