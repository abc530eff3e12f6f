/*
 * Runs two kinds of moving banner text. The first slides a label left with a copy one text width
 * behind it, and wraps the label's position to make an endless loop. The second parks its texts,
 * then a routine launches them in turn from the object's own starting position with random
 * messages, while Update carries them all left each frame.
 */
#include "src/shell/ui/tickers.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/culture/text_case.h"

namespace slamvik {

void NewsBannerTextScroller::Awake() {
  GetReferences();
  ClaimInstance();
}

void NewsBannerTextScroller::GetReferences() {
  if (!text) return;
  textRectTransform = text->GetComponent<ui::RectTransform>();
  // The copy is built once; later calls only refresh its text and restart the scroll.
  if (!cloneText) {
    auto& rect = ui::RectTransform::Create(text->name() + " copy", &text->transform());
    rect.SetAnchorMin({1, 0.5f});
    if (textRectTransform) {
      // Drawn like the label, so it starts where the label's text ends.
      rect.SetPivot(textRectTransform->pivot());
      rect.SetSizeDelta(textRectTransform->sizeDelta());
    }
    auto* copy = rect.gameObject().AddComponent<ui::Text>();
    copy->SetHorizontalOverflow(text->horizontalOverflow());
    copy->SetFont(text->font());
    copy->SetFontSize(text->fontSize());
    copy->SetFontStyle(text->fontStyle());
    copy->SetAlignment(text->alignment());
    copy->SetColor(text->color());
    cloneText = copy;
    Vector3 p = rect.transform().localPosition();
    // As a child of the label, the copy moves with it and needs no scrolling of its own.
    rect.transform().SetLocalPosition({text->preferredWidth(), 0, p.z});
    rect.transform().SetLocalScale({1, 1, 1});
  }
  cloneText->SetText(text->text());
  StartScrolling();
}

void NewsBannerTextScroller::StartScrolling() {
  // A second routine would fight the first over the label's position.
  if (scrolling_) StopRoutine(scrolling_);
  if (gameObject().activeInHierarchy()) scrolling_ = StartRoutine(ScrollRoutine());
}

Routine NewsBannerTextScroller::ScrollRoutine() {
  if (!text) co_return;
  // Measured once per run, so a new text's width counts only after a restart.
  float width = text->preferredWidth();
  float scroll = 0;
  while (text) {
    // Also keeps fmod from dividing by zero, which would give a NaN position.
    if (width > 0) {
      Vector3 p = text->transform().localPosition();
      // With width 300 and scroll 650 the label sits at -50. At each wrap it jumps to where the
      // copy just was, which hides the seam.
      text->transform().SetLocalPosition({-std::fmod(scroll, width), p.y, p.z});
    }
    scroll += scrollSpeed * SpeedScale * Time::deltaTime();
    co_await NextFrame{};
  }
}

void NewsBannerTextScroller::BannerTextScroll(bool isScrolling) {
  if (!isScrolling) {
    if (scrolling_) StopRoutine(scrolling_);
    return;
  }
  if (cloneText && text) cloneText->SetText(text->text());
  StartScrolling();
}

void NewsBannerTextScroller::ChangeSlanteImg(int round) {
  if (!slanteRightImg || roundSprites.empty()) return;
  // Rounds outside 0 to 2, or beyond the sprites supplied, show the first sprite.
  int index = (round >= 0 && round <= 2 && round < static_cast<int>(roundSprites.size())) ? round : 0;
  slanteRightImg->SetSprite(roundSprites[index]);
}

void FireScrollBanner::Start() {
  oriPos = transform().position();
  for (auto& t : bannerTxts)
    if (t) t->transform().SetPosition(ParkedAt);
  // FireRoutine indexes both lists and takes a remainder by the number of texts, so neither may be
  // empty.
  if (msg.empty() || bannerTxts.empty()) {
    Log::Error("FireScrollBanner " + gameObject().name() + ": no messages or texts to fire");
    return;
  }
  StartRoutine(FireRoutine());
}

void FireScrollBanner::Update() {
  float dx = -scrollSpd * Time::deltaTime();
  for (auto& t : bannerTxts)
    if (t) t->transform().Translate({dx, 0, 0}, Space::World);
}

Routine FireScrollBanner::FireRoutine() {
  while (true) {
    Log::Info("fire");
    if (currentCount >= static_cast<int>(bannerTxts.size())) currentCount = 0;
    if (auto& t = bannerTxts[currentCount]) {
      t->SetText(Culture::ToUpper(msg[Random::Range(0, static_cast<int>(msg.size()))]));
      t->transform().SetPosition(oriPos);
    }
    // Three texts go 0, 1, 2, 0, so with a fireDelay of 2 a text is relaunched about every 6
    // seconds. An absent text still uses up its turn.
    currentCount = (currentCount + 1) % static_cast<int>(bannerTxts.size());
    co_await WaitForSeconds{fireDelay};
  }
}

}  // namespace slamvik
