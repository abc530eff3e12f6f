/*
 * Lays out one item per known level in a horizontal row and, on selection, turns the scroll
 * position into the index of the nearest item for the event's listeners.
 */
#include "src/competitions/level_scroll_view_controller.h"

#include "engine/core/game_object.h"
#include "src/profile/level_database.h"

namespace slamvik {

void LevelScrollViewController::AssignContent() {
  LevelDatabase* levels = LevelDatabase::Current();
  // Without a scroll content the items hang directly under this object.
  Transform* list = scrollRect && scrollRect->content() ? &scrollRect->content()->transform() : &transform();
  if (!levels || !itemTemplate) return;
  float x = startoffset;
  for (size_t k = 0; k < levels->AllLevels.size(); ++k) {
    GameObject* item = Instantiate(*itemTemplate, list);
    if (!item) continue;
    item->transform().SetLocalPosition({x, ItemY, 0});
    item->transform().SetLocalScale({ItemScale, ItemScale, ItemScale});
    ListObjects.emplace_back(item);
    // The row ends one startoffset after the last item: with startoffset 100, Spacing 200 and
    // three items at 100, 300 and 500, the width is 600.
    ContentWidth = x + startoffset;
    x += Spacing;
  }
}

void LevelScrollViewController::onItemSelected() {
  if (OnLevelSelected.empty() || !scrollRect) return;
  OnLevelSelected.Raise(FindNearest(scrollRect->horizontalNormalizedPosition(), points));
}

}  // namespace slamvik
