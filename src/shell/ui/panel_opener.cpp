/*
 * Runs a popup's opening and closing as parallel tweens: an alpha fade on the background, and a
 * scale and a move on the body. Opening switches the background on before its fade starts, while
 * closing switches it off only when the fade-out ends. A close asked too early is held in
 * closeKept_, and the callback of the latest fade-in carries it out.
 */
#include "src/shell/ui/panel_opener.h"

#include "engine/tween/motion_tweens.h"
#include "src/shell/ui/ui_sound.h"

namespace slamvik {

void PanelOpener::Awake() {
  // With no canvas group there is no fade, and a zero time keeps the body's scaling from being
  // delayed for one.
  if (!backgroundCanvasGroup) fadeTime = 0;
  // This is the closed scale: the body grows from it on opening and shrinks back to it on closing.
  targetScale = useScale ? Vector3(0, 0, 0) : Vector3(1, 1, 1);
  _startPosition = transform().position();
}

void PanelOpener::OnEnable() {
  if (openOnEnable) BTN_OpenPanel();
}

void PanelOpener::BTN_OpenPanel() {
  closeKept_ = false;
  if (mainPanel) mainPanel->transform().SetLocalScale(targetScale);
  SetMainPanelActive(true);
  if (mainPanel) {
    float s = mainPanelScale;
    // The scaling waits for the fade but the slide does not: with fadeTime 0.5 and transitionTime
    // 1, the slide ends at 1 second and the scaling at 1.5.
    MotionTweens::Scale(mainPanel->transform(), Vector3(s, s, s), transitionTime)
        .SetEase(Ease::OutCirc)
        .SetDelay(fadeTime);
  }
  OpenInfoPanelSlide();
}

bool PanelOpener::CanClose() const {
  if (!backgroundPanel || !backgroundPanel->activeSelf()) return false;
  // The tween check also covers a running fade-out, so a second close during it is refused.
  return !backgroundCanvasGroup || !MotionTweens::IsTweening(&backgroundCanvasGroup->gameObject());
}

void PanelOpener::BTN_ClosePanel() {
  if (CanClose()) Close();
}

void PanelOpener::Close() {
  closeKept_ = false;
  if (mainPanel) {
    float s = mainPanelScale;
    mainPanel->transform().SetLocalScale(Vector3(s, s, s));
  }
  SetMainPanelActive(false);
  if (mainPanel) MotionTweens::Scale(mainPanel->transform(), targetScale, transitionTime).SetEase(Ease::InCirc);
  CloseInfoPanelSlide();
}

void PanelOpener::CloseWhenFadedIn() {
  if (CanClose()) {
    Close();
    return;
  }
  // Only a fade still running can end and let the close through; otherwise it is refused.
  if (backgroundPanel && backgroundPanel->activeSelf()) closeKept_ = true;
}

void PanelOpener::FadeInEnded(int fade) {
  // Opening twice numbers the fades 1 and 2; the end of fade 1 then no longer matches fadeIns_ and
  // is ignored.
  if (closeKept_ && fade == fadeIns_ && backgroundPanel && backgroundPanel->activeSelf()) Close();
}

void PanelOpener::OpenInfoPanelSlide() {
  if (mainPanel) {
    mainPanel->transform().SetPosition(Vector3(slideFrom.x, slideFrom.y, 0));
    MotionTweens::Move(mainPanel->transform(), _startPosition, transitionTime).SetEase(Ease::OutCirc);
  }
  panelOpen = true;
}

void PanelOpener::CloseInfoPanelSlide() {
  if (mainPanel) {
    float depth = mainPanel->transform().position().z;
    MotionTweens::Move(mainPanel->transform(), Vector3(slideFrom.x, slideFrom.y, depth), transitionTime)
        .SetEase(Ease::InCirc);
  }
  panelOpen = false;
  ui_sound::Play("PopDown");
}

void PanelOpener::SetMainPanelActive(bool active) {
  if (!backgroundPanel) return;
  if (!backgroundCanvasGroup) {
    backgroundPanel->SetActive(active);
    return;
  }
  ui::CanvasGroup& group = *backgroundCanvasGroup;
  Ref<PanelOpener> self(this);
  if (active) {
    group.SetAlpha(0);
    backgroundPanel->SetActive(true);
    int fade = ++fadeIns_;
    MotionTweens::Fade(group, 1, fadeTime).OnComplete([self, fade] {
      if (self) self->FadeInEnded(fade);
    });
    return;
  }
  group.SetAlpha(1);
  // The callback holds only the background, so hiding it needs nothing from the opener.
  Ref<GameObject> background = backgroundPanel;
  MotionTweens::Fade(group, 0, fadeTime).OnComplete([background] {
    if (background) background->SetActive(false);
  });
}

}  // namespace slamvik
