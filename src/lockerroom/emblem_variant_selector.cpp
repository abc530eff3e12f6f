/*
 * Steps through a row of colour toggles and reports the variant each stands for, with toggleIndex
 * as the shared position. An emblem with another short code puts that position back to 0; a null
 * one or the same short code leaves both emblem and position alone.
 */
#include "src/lockerroom/emblem_variant_selector.h"

#include <algorithm>

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace slamvik {

bool EmblemVariantSelector::UpdateEmblem(const std::shared_ptr<Emblem>& newEmblem) {
  if (newEmblem && (!emblem || emblem->ShortCode != newEmblem->ShortCode)) {
    emblem = newEmblem;
    toggleIndex = 0;
  }
  if (colorPickerContainer)
    if (auto* rect = colorPickerContainer->GetComponent<ui::RectTransform>())
      ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  return !colorPickers.empty();
}

void EmblemVariantSelector::ToggleSelected(int variant, ui::Toggle* toggle) {
  // Listeners run before toggleIndex is updated. A toggle that isn't in colorPickers still raises
  // the event but leaves the index as it was.
  OnColorToggled.Raise(variant);
  auto at = std::find_if(colorPickers.begin(), colorPickers.end(), [&](const auto& t) { return t.get() == toggle; });
  if (at != colorPickers.end()) toggleIndex = static_cast<int>(at - colorPickers.begin());
}

int EmblemVariantSelector::NextVariant() {
  if (colorPickers.empty()) return NoVariant;
  // With three toggles, index 2 wraps to 0.
  toggleIndex = toggleIndex + 1 < static_cast<int>(colorPickers.size()) ? toggleIndex + 1 : 0;
  if (ui::Toggle* toggle = colorPickers[static_cast<size_t>(toggleIndex)].get()) toggle->SetIsOn(true);
  // Fewer variants than toggles: the toggle turns on, but there is no variant to name.
  if (static_cast<size_t>(toggleIndex) >= emblemVariants.size() || !emblemVariants[static_cast<size_t>(toggleIndex)])
    return NoVariant;
  return emblemVariants[static_cast<size_t>(toggleIndex)]->Variant;
}

}  // namespace slamvik
