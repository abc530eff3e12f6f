/*
 * Toggles a drop-down by resizing the button's own rectangle, shifting the button and sliding two
 * of its choices. Opening records where those choices stood, and closing slides them back there.
 */
#include "src/shell/ui/sort_button.h"

#include "engine/tween/motion_tweens.h"

namespace slamvik {

void SortButton::ButtonClicked() {
  if (droppedDown)
    CloseDropdown();
  else
    OpenDropdown();
  droppedDown = !droppedDown;
}

void SortButton::SetOwnY(float y) {
  Vector3 p = transform().localPosition();
  transform().SetLocalPosition({p.x, y, p.z});
}

void SortButton::OpenDropdown() {
  // Read before the tweens below start moving the choices, because CloseDropdown returns them to
  // these heights.
  if (azButton) azYPos = azButton->transform().localPosition().y;
  if (rarityButton) rarityYPos = rarityButton->transform().localPosition().y;
  for (auto* choice : {azButton.get(), rarityButton.get(), ratingButton.get()})
    if (choice) choice->SetActive(true);
  if (rect) rect->SetHeight(OpenHeight);
  SetOwnY(OpenY);
  if (azButton) MotionTweens::MoveLocalY(azButton->transform(), OpenY, leanSpeed);
  if (rarityButton) MotionTweens::MoveLocalY(rarityButton->transform(), 0, leanSpeed);
}

void SortButton::CloseDropdown() {
  // The frame snaps shut at once while the choices are still sliding.
  if (rect) rect->SetHeight(ClosedHeight);
  SetOwnY(0);
  if (azButton) MotionTweens::MoveLocalY(azButton->transform(), azYPos, leanSpeed);
  if (rarityButton) MotionTweens::MoveLocalY(rarityButton->transform(), rarityYPos, leanSpeed);
}

}  // namespace slamvik
