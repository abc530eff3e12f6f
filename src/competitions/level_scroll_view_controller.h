#pragma once
// The match scene's court-look scroller: one item per legacy level, and on selection the
// index of the item nearest the view announced through one static event.

#include <memory>

#include "engine/core/event.h"
#include "engine/core/resources.h"
#include "engine/ui/layout_types.h"
#include "src/shell/ui/carousels.h"
#include "src/slamvik.h"

namespace slamvik {

class LevelScrollViewController final : public MinimalScrollViewController {
 public:
  static constexpr float ItemY = -280;
  static constexpr float ItemScale = 125;

  static inline Event<int> OnLevelSelected;

  std::shared_ptr<const Template> itemTemplate;  // one item of the list

  void AssignContent() override;
  void onFocusChanged(int) override {}
  void onItemSelected() override;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"Spacing", &LevelScrollViewController::Spacing},
                      JsonField{"startoffset", &LevelScrollViewController::startoffset}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"scrollRect", &LevelScrollViewController::scrollRect},
                      ui::LayoutRef{"itemTemplate", &LevelScrollViewController::itemTemplate}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"onItemSelected", &LevelScrollViewController::onItemSelected}};
  }
};

}  // namespace slamvik
