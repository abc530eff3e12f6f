/*
 * Shows one shoot-out panel in several guises, chosen by an index into the panel records.
 * ShowPanel stores the index, switches the objects on, fades them in and starts the clip; it does
 * not fill in the contents. That happens when the clip's refresh event reaches UpdatePanel, which
 * reads the active record and the shot counts of the current mini-game. The clip's end is passed
 * on as OnPanelFinished, and HidePanel fades out before switching the objects off.
 */
#include "src/match/mini_game_panel.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/tween/motion_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/match/mini_game_controller.h"
#include "src/match/mini_game_panel_animator.h"

namespace slamvik {

namespace {
constexpr const char* IntroductionMark = "Introduction";
// The position before the last: a made shot there plays for the top prize next.
constexpr int PositionBeforeTheTop = 2;

void SetShown(GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void MiniGamePanel::Awake() {
  if (panelEvents) {
    Listen(panelEvents->RefreshPanel, [this] { UpdatePanel(); });
    Listen(panelEvents->PanelFinished, [this] { PanelFinished(); });
  }
}

// Null for an index outside the list, so the queries below then answer false and the bottom bar is
// left as it is.
const MiniGamePanel::Panel* MiniGamePanel::Active() const {
  if (activePanel < 0 || activePanel >= static_cast<int>(panels.size())) return nullptr;
  return &panels[static_cast<size_t>(activePanel)];
}

bool MiniGamePanel::IsIntroduction() const {
  const Panel* p = Active();
  return p && p->Name.find(IntroductionMark) != std::string::npos;
}

bool MiniGamePanel::IsGolden() const {
  const Panel* p = Active();
  return p && p->golden;
}

void MiniGamePanel::ShowPanel(int index) {
  if (index < 0 || index >= static_cast<int>(panels.size())) {
    Log::Error(Log::Text("Shoot-out panel: no panel ", index));
    return;
  }
  SetShown(cam.get(), true);
  activePanel = index;
  SetShown(panelObject.get(), true);
  PanelShown.Raise(panels[static_cast<size_t>(index)].Name);
  if (!panelCanvasGroup) {
    ShowAnimation();
    return;
  }
  // A hide still fading out gives way to the new panel.
  MotionTweens::Kill(panelCanvasGroup.get());
  // A hide that is still in its 0.35 s delay has not lowered the alpha yet. A panel shown 0.2 s
  // after HidePanel is therefore still opaque and starts its clip at once, with no fade.
  if (panelCanvasGroup->alpha() >= 1) {
    ShowAnimation();
    return;
  }
  // The clip waits for the fade to end, so its refresh event, and with it the new contents, comes
  // after the fade-in.
  MotionTweens::Fade(*panelCanvasGroup, 1, FadeInSeconds).OnComplete([this] { ShowAnimation(); });
}

void MiniGamePanel::ShowPanel(const std::string& name) {
  for (size_t i = 0; i < panels.size(); ++i)
    if (panels[i].Name == name) {
      ShowPanel(static_cast<int>(i));
      return;
    }
  Log::Error("Shoot-out panel: no panel named '" + name + "'");
}

void MiniGamePanel::ShowAnimation() {
  if (panelAnimator) {
    // Clears the opposite trigger first, so a Hide that was set but not yet used cannot close the
    // panel after this Show.
    panelAnimator->ResetTrigger("Hide");
    panelAnimator->SetTrigger("Show");
  }
}

void MiniGamePanel::HidePanel() {
  if (panelAnimator) {
    panelAnimator->ResetTrigger("Show");
    panelAnimator->SetTrigger("Hide");
  }
  // Runs only after the fade when there is a canvas group: 0.35 s of delay and 0.3 s of fading, so
  // the panel and its camera stay on for 0.65 s. Without a group both go off at once.
  auto done = [this] {
    SetShown(panelObject.get(), false);
    SetShown(cam.get(), false);
  };
  if (!panelCanvasGroup) {
    done();
    return;
  }
  // Stops a fade-in that is still running, whose completion would otherwise start the Show clip on
  // a closing panel.
  MotionTweens::Kill(panelCanvasGroup.get());
  MotionTweens::Fade(*panelCanvasGroup, 0, FadeOutSeconds).SetDelay(HideDelaySeconds).OnComplete(done);
}

void MiniGamePanel::UpdatePanel() {
  UpdateBottomBar();
  UpdateShotAmounts();
  UpdateButton();
  UpdateShotFeedback();
  OnPanelUpdated.Raise();
}

void MiniGamePanel::UpdateBottomBar() {
  const Panel* p = Active();
  if (!p) return;
  // Picks the entry in the sprite lists, 0 for free and 1 for golden. A list too short for the
  // look leaves the present sprite in place.
  const size_t look = p->golden ? 1 : 0;
  if (background && look < backgroundSprites.size()) background->SetSprite(backgroundSprites[look]);
  if (icon && look < iconSprites.size()) icon->SetSprite(iconSprites[look]);
  SetShown(bottomBarGo.get(), p->showBottomBar);
  SetShown(bottomBar2Go.get(), !p->showBottomBar);
  SetShown(sparkles.get(), p->golden);
  SetShown(subtitleGoGold.get(), p->golden);
  SetShown(subtitleGoFree.get(), !p->golden);
}

void MiniGamePanel::UpdateShotAmounts() {
  const MiniGameController* mini = MiniGameController::Current();
  const int free = mini ? mini->FreeShotsAvailable() : 0, golden = mini ? mini->GoldenShotsAvailable() : 0;
  for (const auto& label : freeShotAmountLabels)
    if (label) label->SetText(std::to_string(free));
  for (const auto& label : goldenShotAmountLabels)
    if (label) label->SetText(std::to_string(golden));
  const size_t colour = IsGolden() ? 1 : 0;
  if (colour < shotAmountColors.size())
    for (const auto& image : shotAmountBGImages)
      if (image) image->SetColor(shotAmountColors[colour]);
}

// With 3 golden shots a golden result panel offers "3 Shots Left" and TRY AGAIN. With 0 it keeps
// the button visible but disabled, reading "No Shots Left", and hides cancel. An introduction with
// 0 shots hides the button instead and keeps cancel, so the user can still leave.
void MiniGamePanel::UpdateButton() {
  const MiniGameController* mini = MiniGameController::Current();
  const bool golden = IsGolden(), introduction = IsIntroduction();
  // Only shots of the panel's own kind count: golden shots left over do not enable the button on a
  // free panel.
  const int shots = !mini ? 0 : golden ? mini->GoldenShotsAvailable() : mini->FreeShotsAvailable();
  GameObject* button = nextShotBtn ? &nextShotBtn->gameObject() : nullptr;
  if (shots > 0) {
    if (nextShotBtn) nextShotBtn->SetInteractable(true);
    SetShown(button, true);
    if (nextShotLabel)
      nextShotLabel->SetText(introduction ? (golden ? "START\nSUPER SHOOTOUT" : "Play Free")
                                          : "<size=70>" + std::to_string(shots) + " Shots Left</size>\nTRY AGAIN");
  } else if (introduction) {
    SetShown(button, false);
  } else {
    SetShown(button, true);
    if (nextShotLabel) nextShotLabel->SetText("No Shots Left");
    if (nextShotBtn) nextShotBtn->SetInteractable(false);
  }
  SetShown(cancelButtonGO.get(), introduction || shots > 0);
}

void MiniGamePanel::UpdateShotFeedback() {
  if (!shotFeedbackLabel) return;
  const MiniGameController* mini = MiniGameController::Current();
  std::string text;
  if (!IsIntroduction()) {
    // Relies on the records' order, made and missed in turn from index 2: panels 2 and 4 give
    // remainder 0 and are made, 3 and 5 give 1 and are missed. A record inserted among them would
    // swap the messages.
    const bool made = (activePanel - FirstResultPanel) % 2 == 0;
    if (made) {
      text = "You Made The Shot!";
      if (mini && mini->currentPosition == PositionBeforeTheTop) text += " Go For The TOP Prize!";
    } else {
      text = "<color=red>You Missed</color>";
    }
  }
  // Also set on an introduction, where the text is empty, so feedback from an earlier result does
  // not linger.
  shotFeedbackLabel->SetText(text);
}

void MiniGamePanel::PanelFinished() { OnPanelFinished.Raise(); }

}  // namespace slamvik
