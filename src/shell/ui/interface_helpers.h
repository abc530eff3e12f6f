#pragma once
// Helpers the tab bars and menus compose: the end of a drag forwarded, objects hidden while
// a component is enabled, and the value-and-sequence tweens completed when a screen goes.

#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/ui_event.h"
#include "src/slamvik.h"

namespace slamvik {

// Raises onEndDrag at the end of a pointer drag on its object.
class DragHandler final : public Component, public ui::EndDragHandler {
 public:
  ui::UiEvent<> onEndDrag;
  void OnEndDrag(ui::PointerEventData&) override { onEndDrag.Invoke(); }
};

// Hides objects while it is enabled.
class HideObjectOnEnable final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"hideOnEnable", &HideObjectOnEnable::hideOnEnable},
                      JsonField{"showOnDisable", &HideObjectOnEnable::showOnDisable}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"objectsToHide", &HideObjectOnEnable::objectsToHide}}; }
  std::vector<Ref<GameObject>> objectsToHide;
  bool hideOnEnable = true;
  bool showOnDisable = true;
  void OnEnable() override;
  void OnDisable() override;
};

// When its object is destroyed, completes and removes every tween of the value-and-sequence
// engine (and none of the move-and-scale engine).
class TweenKill final : public Component {
 public:
  void OnDestroy() override;
};

}  // namespace slamvik
