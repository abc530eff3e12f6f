/*
 * Fits a frame, the first child of this object, around a target rectangle and sets a hint and a
 * hand beside it. MoveToTarget hides the hint and both hands first, so a null target leaves none
 * of them showing. The drag flag picks the hand and whether the frame takes input.
 */
#include "src/menu/cutout_button_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace slamvik {

namespace {
void Show(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
// The offset is in world units, unlike the frame's buffer.
void PlaceBeside(const Ref<GameObject>& go, Vector3 centre, Vector2 offset) {
  if (go) go->transform().SetPosition(centre + Vector3{offset.x, offset.y, 0});
}
}  // namespace

void CutoutButtonController::MoveToTarget(bool /*smooth*/, ui::RectTransform* newTarget, Vector2 buffer,
                                          const std::string& hint, Vector2 hintOffset, Vector2 handOffset, bool drag) {
  Show(hintObject, false);
  Show(tapHand, false);
  Show(dragHand, false);
  if (!newTarget || transform().childCount() == 0) return;
  GameObject& frame = transform().GetChild(0)->gameObject();
  auto& frameRect = ui::RectTransform::Of(frame);
  Vector3 corners[4];
  newTarget->GetWorldCorners(corners);
  const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  const Vector3 lossy = frame.transform().parent() ? frame.transform().parent()->lossyScale() : Vector3{1, 1, 1};
  const Vector2 worldSize{corners[2].x - corners[0].x, corners[2].y - corners[0].y};
  frame.transform().SetPosition(centre);
  // World size is divided by the parent's scale before the buffer is added: 300 wide at scale 1.5
  // with buffer 20 gives 220. A zero scale counts as 1 to avoid dividing by zero.
  frameRect.SetSizeDelta(
      {worldSize.x / (lossy.x != 0 ? lossy.x : 1) + buffer.x, worldSize.y / (lossy.y != 0 ? lossy.y : 1) + buffer.y});
  // A drag must reach the card under the frame; a tap is taken by the frame's own button.
  for (ui::Graphic* g : frame.GetComponentsInChildren<ui::Graphic>()) g->SetRaycastTarget(!drag);
  if (hintLabel) hintLabel->SetText(hint);
  PlaceBeside(hintObject, centre, hintOffset);
  PlaceBeside(drag ? dragHand : tapHand, centre, handOffset);
  Show(hintObject, !hint.empty());
  Show(drag ? dragHand : tapHand, true);
}

}  // namespace slamvik
