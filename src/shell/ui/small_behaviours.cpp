/*
 * Implements the small components whose work doesn't fit in a declaration. They act on their own
 * object or on references from the layout, mostly once at Awake or Start, and skip a reference
 * that is absent.
 */
#include "src/shell/ui/small_behaviours.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/text.h"
#include "src/shell/ui/ui_sound.h"

namespace slamvik {

Anchor::GO& Anchor::OnAnchorEnabled() {
  // Built on first use, so listeners can subscribe before an anchor exists.
  static GO event;
  return event;
}

void AspectRatioAdjuster::Awake() {
  if (!canvasScaler) canvasScaler = GetComponent<ui::CanvasScaler>();
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  float longer = std::max(w, h);
  // Shorter side over longer, so orientation doesn't matter: 1080 by 2400 gives 0.45, below the
  // default split of 0.56, hence wide.
  aspectRatio = longer > 0 ? std::min(w, h) / longer : 0;
  wideAspect = aspectRatio < aspectRatioSplit;
  if (canvasScaler)
    canvasScaler->SetMatchWidthOrHeight(wideAspect ? wideAspectCanvasScaleFactor : tallAspectCanvasScaleFactor);
}

void EndGameAnimationController::Show(bool on) {
  if (overlay) overlay->SetActive(on);
  if (Animator* a = Anim()) a->SetBool(ShowParameter, on);
}

void FlagID::Start() {
  if (button) Listen(button->onClick, [this] { ButtonClicked(); });
}

void FlagID::ButtonClicked() { ui_sound::Play("Press"); }

void FontSetter::ChangeFontSize() {
  auto* label = GetComponent<ui::Text>();
  if (!label) return;
  text = label->text();
  // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte accented
  // letter counts once.
  int characters = static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  if (characters < LongText) {
    label->SetResizeTextForBestFit(true);
    return;
  }
  label->SetResizeTextForBestFit(false);
  label->SetFontSize(LongTextSize);
}

void ResetButton::Awake() {
  btn = GetComponent<ui::Button>();
  if (btn) Listen(btn->onClick, [this] { btn->SetInteractable(false); });
}

void ResetButton::OnEnable() {
  // Undoes the lock set by the previous tap.
  if (btn) btn->SetInteractable(true);
}

void SelfDestruct::Start() {
  if (selfdestruct_in != 0) Destroy(&gameObject(), selfdestruct_in);
}

}  // namespace slamvik
