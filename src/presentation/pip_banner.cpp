/*
 * Draws title and ticker line independently, so they need not match; if either list is empty, the
 * old words stay.
 */
#include "src/presentation/pip_banner.h"

#include "engine/ui/text.h"

namespace slamvik {

void PiPBanner::PiPGoLive() {
  if (pipTitleText.empty() || pipDetailText.empty()) return;
  const std::string& title = pipTitleText[random_.Below(pipTitleText.size())];
  const std::string& detail = pipDetailText[random_.Below(pipDetailText.size())];
  if (ui::Text* t = bannerTitle) t->SetText(title);
  if (ui::Text* t = bannerDetail) t->SetText(detail);
  // The labels change even while the view is closed.
  if (gameObject().activeInHierarchy()) OnLive.Raise(title);
}

}  // namespace slamvik
