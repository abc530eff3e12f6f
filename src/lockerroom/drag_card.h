#pragma once
// A card the user can drag out of a list (a player or item card), or a team or detail card,
// onto the team. A sideways pull starts the drag; a pull that has gone 25 px up or down first
// scrolls the list for the rest of the gesture. While dragging, the card is lifted into the
// drag canvas with a placeholder in its place; on release the drop controller applies the
// drop and the card always goes back where it was. A guided step that holds one shows a drag
// gesture.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/profile/item.h"
#include "src/profile/item_type.h"
#include "src/slamvik.h"

namespace slamvik {

class EquipmentDragController;

class DragCard final : public Component,
                       public ui::BeginDragHandler,
                       public ui::DragHandler,
                       public ui::EndDragHandler {
 public:
  // Vertical travel (screen pixels) after which a gesture only scrolls.
  static constexpr float MaxVerticalTravel = 25;
  // The lift: player and detail cards shrink to hold less of the team in view, items grow.
  static constexpr float LiftedPlayerScale = 0.7f;
  static constexpr float LiftedItemScale = 1.2f;
  static constexpr float LiftedTiltDegrees = 10;
  static constexpr float LiftSeconds = 0.2f;

  void Start() override;
  void OnBeginDrag(ui::PointerEventData& eventData) override;
  void OnDrag(ui::PointerEventData& eventData) override;
  void OnEndDrag(ui::PointerEventData& eventData) override;
  // Back to `originalPos` unless the drop moved the card for good.
  void ResetPosition(bool switchedPlace);
  // Tweens stopped, scale 1, upright, the button reacting again.
  void ResetState();
  void SetDragState();
  void UpdateScale(Vector3 scale);
  bool lifted() const { return lifted_; }

  Event<> OnDragStarted;  // not raised by the card itself
  std::shared_ptr<Item> item;
  ItemType itemType = ItemType::Player;
  bool draggable = true;
  bool playerCard = false, detailCard = false, teamCard = false;
  Ref<EquipmentDragController> dragController;
  Ref<ui::RectTransform> dragCanvas;
  Ref<ui::ScrollRect> scrollRect;
  Ref<GameObject> scrollContainer;
  std::shared_ptr<const Template> dummyCardPrefab;
  Ref<ui::Button> button;
  float minOffset = 15;  // screen pixels
  bool ignoreY = true;
  bool hideOnCancelledDrag = true;
  Ref<ui::RectTransform> overrideRectTransform;
  Ref<ui::RectTransform> rectTransform;
  Ref<GameObject> dummyCard;
  bool drag = false;
  Vector2 startPos, originalPos, offset;
  float maxY = 0;
  int siblingIndex = 0;
  // The item card this card drags; may be empty.
  Ref<Component> card;

  static constexpr auto JsonFields() {
    using D = DragCard;
    return std::tuple{JsonField{"draggable", &D::draggable}, JsonField{"detailCard", &D::detailCard},
                      JsonField{"minOffset", &D::minOffset}, JsonField{"ignoreY", &D::ignoreY},
                      JsonField{"hideOnCancelledDrag", &D::hideOnCancelledDrag}};
  }
  static auto LayoutRefs() {
    using D = DragCard;
    return std::tuple{ui::LayoutRef{"dragController", &D::dragController},
                      ui::LayoutRef{"dragCanvas", &D::dragCanvas},
                      ui::LayoutRef{"scrollRect", &D::scrollRect},
                      ui::LayoutRef{"button", &D::button},
                      ui::LayoutRef{"dummyCardPrefab", &D::dummyCardPrefab},
                      ui::LayoutRef{"overrideRectTransform", &D::overrideRectTransform}};
  }

 private:
  void Lift();
  void FollowPointer(const ui::PointerEventData& eventData);
  bool lifted_ = false;  // in the drag canvas
  TweenHandle liftScale_, liftTilt_;
};

}  // namespace slamvik
