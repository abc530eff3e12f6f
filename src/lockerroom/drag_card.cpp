/*
 * Lets a card be dragged out of a scrolling row and dropped on a target, while other gestures go
 * on to the scroll view. OnBeginDrag resets the gesture, and OnDrag decides between scrolling and
 * lifting. Lift leaves a placeholder in the row and moves the card to the drag canvas, where it
 * follows the pointer. OnEndDrag puts the card back in its container, asks the controller whether
 * the drop switched anything, and clears the lifted look. Start must have run first, as it fills
 * in the references these steps use.
 */
#include "src/lockerroom/drag_card.h"

#include <cmath>

#include "engine/tween/motion_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/lockerroom/equipment_drag_controller.h"
#include "src/lockerroom/player_item_card_controller.h"

namespace slamvik {

void DragCard::Start() {
  playerCard = GetComponent<PlayerItemCardController>() != nullptr;
  if (EquipmentDragController* controller = dragController.get()) {
    // A card is a team card when the controller lists a card on this same game object.
    for (const auto& teamCardRef : controller->teamCards)
      if (teamCardRef && &teamCardRef->gameObject() == &gameObject()) teamCard = true;
    if (!dragCanvas) dragCanvas = controller->rectTransform;
  }
  if (!scrollContainer && transform().parent()) scrollContainer = &transform().parent()->gameObject();
  if (!scrollRect) {
    // The search starts at the grandparent, above the container that holds the cards, and stops
    // quietly if there is none.
    const Transform* up = transform().parent();
    up = up ? up->parent() : nullptr;
    if (up) scrollRect = up->gameObject().GetComponentInParent<ui::ScrollRect>();
  }
  if (!button) button = GetComponent<ui::Button>();
  rectTransform =
      overrideRectTransform ? overrideRectTransform : Ref<ui::RectTransform>(GetComponent<ui::RectTransform>());
  // A position of (0, 0) counts as not set, so one given before Start is kept. A cancelled drag
  // returns the card here.
  if (rectTransform && originalPos.x == 0 && originalPos.y == 0) originalPos = rectTransform->anchoredPosition();
}

void DragCard::OnBeginDrag(ui::PointerEventData& eventData) {
  // The scroll view hears the start and end of every gesture, since it is not yet known here
  // whether the card will lift or the row will scroll.
  if (ui::ScrollRect* scroll = scrollRect.get()) scroll->OnBeginDrag(eventData);
  maxY = 0;
  drag = false;
  startPos = eventData.position;
}

void DragCard::OnDrag(ui::PointerEventData& eventData) {
  // Disabled for the whole gesture so that the release does not count as a click; ResetState
  // enables it again.
  if (ui::Button* b = button.get()) b->SetInteractable(false);
  offset = {eventData.position.x - startPos.x, eventData.position.y - startPos.y};
  if (ignoreY) {
    // Keeps the furthest vertical travel, not the current one, so moving back towards the start
    // does not make the gesture a drag again. A `drag` already set stays set until the gesture
    // ends.
    maxY = std::max(maxY, std::fabs(offset.y));
    // Once the gesture has gone far enough up or down it is a scroll for good.
    if (std::fabs(offset.x) > minOffset && maxY < MaxVerticalTravel) drag = true;
  } else if (std::fabs(offset.x) + std::fabs(offset.y) > minOffset && draggable) {
    // Here both directions add up: an offset of (3, -4) counts as 7 against `minOffset`.
    drag = true;
  }
  // A card outside the locker room (a pack's card) has nowhere to be dropped: it only scrolls.
  if (drag && draggable && dragController) {
    if (!lifted_) Lift();
    FollowPointer(eventData);
    dragController->HighlightTargetPlayer(eventData, *this);
  } else if (ui::ScrollRect* scroll = scrollRect.get()) {
    scroll->OnDrag(eventData);
  }
}

void DragCard::Lift() {
  if (EquipmentDragController* controller = dragController.get()) controller->DragStarted();
  // Comes before the reparenting below, because the placeholder takes the card's current sibling
  // index in the row. `siblingIndex` is read before the move for the same reason.
  SetDragState();
  lifted_ = true;
  siblingIndex = transform().GetSiblingIndex();
  if (ui::RectTransform* canvas = dragCanvas.get()) {
    transform().SetParent(&canvas->transform(), true);
    transform().SetAsLastSibling();
  }
}

void DragCard::FollowPointer(const ui::PointerEventData& eventData) {
  ui::RectTransform* rect = rectTransform.get();
  if (!rect) return;
  Vector3 world;
  // When the screen point cannot be mapped onto the rectangle, the card stays where it was.
  if (ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, eventData.position,
                                                                   eventData.pressEventCamera(), world))
    rect->transform().SetPosition(world);
}

void DragCard::SetDragState() {
  const float lifted = playerCard || detailCard ? LiftedPlayerScale : LiftedItemScale;
  Transform& t = rectTransform ? rectTransform->transform() : transform();
  // Starts the lift from full size, whatever scale an earlier tween or UpdateScale left.
  t.SetLocalScale({1, 1, 1});
  liftScale_ = MotionTweens::Scale(t, lifted, LiftSeconds);
  liftTilt_ = MotionTweens::RotateLocal(t, {0, 0, LiftedTiltDegrees}, LiftSeconds);
  if (!dummyCardPrefab || !scrollContainer || !rectTransform) return;
  // The placeholder holds the card's slot with the same size and position while the card is away.
  // An existing one is reused, so there is at most one per card.
  if (!dummyCard) dummyCard = Instantiate(*dummyCardPrefab, &scrollContainer->transform());
  GameObject* placeholder = dummyCard.get();
  if (!placeholder) return;
  placeholder->SetActive(true);
  if (auto* r = placeholder->GetComponent<ui::RectTransform>()) {
    r->SetSizeDelta(rectTransform->sizeDelta());
    r->SetAnchoredPosition(originalPos);
    if (transform().childCount() > 0) r->transform().SetLocalScale(transform().GetChild(0)->localScale());
  }
  placeholder->transform().SetSiblingIndex(transform().GetSiblingIndex());
}

void DragCard::OnEndDrag(ui::PointerEventData& eventData) {
  if (ui::ScrollRect* scroll = scrollRect.get()) scroll->OnEndDrag(eventData);
  if (lifted_) {
    if (GameObject* placeholder = dummyCard.get()) {
      Destroy(placeholder);
      dummyCard.reset();
    }
    drag = false;
    lifted_ = false;
    if (GameObject* container = scrollContainer.get()) {
      // The card is back in its row at its old index before the controller judges the drop, so the
      // controller finds it in its usual place.
      transform().SetParent(&container->transform(), false);
      transform().SetSiblingIndex(siblingIndex);
    }
    EquipmentDragController* controller = dragController.get();
    // Without a controller the drop counts as not switched, and ResetPosition returns the card to
    // `originalPos`. After a switch its position is left alone.
    const bool result = controller && controller->OnEndDrag(eventData, *this, hideOnCancelledDrag);
    if (controller) {
      controller->draggingCard = false;
      controller->switched = result;
    }
    ResetPosition(result);
  }
  drag = false;
  // Runs for gestures that never lifted the card too, as OnDrag disabled the button for them as
  // well.
  ResetState();
}

void DragCard::ResetPosition(bool switchedPlace) {
  if (!switchedPlace && rectTransform) rectTransform->SetAnchoredPosition(originalPos);
}

void DragCard::ResetState() {
  Transform& t = rectTransform ? rectTransform->transform() : transform();
  // The lift's scale and tilt stop; a slide the drop started (a swap) runs on, or the swap
  // would never finish and the screen would wait for it for ever.
  liftScale_.Kill();
  liftTilt_.Kill();
  t.SetLocalScale({1, 1, 1});
  t.SetLocalEulerAngles({0, 0, 0});
  if (ui::Button* b = button.get()) b->SetInteractable(true);
}

void DragCard::UpdateScale(Vector3 scale) {
  // Picks the same transform as SetDragState and ResetState, so a scale set here is replaced by
  // the next lift or reset.
  Transform& t = rectTransform ? rectTransform->transform() : transform();
  t.SetLocalScale(scale);
}

}  // namespace slamvik
