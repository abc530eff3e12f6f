#pragma once
// Opens and closes the sort drop-down of the equipment menu.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/slamvik.h"

namespace slamvik {

class SortButton final : public Component {
 public:
  static constexpr float ClosedHeight = 140;
  static constexpr float OpenHeight = 340;
  static constexpr float OpenY = -100;  // the button's own y, and the first choice's, when open

  Ref<GameObject> azButton, rarityButton, ratingButton;
  Ref<ui::RectTransform> rect;
  float leanSpeed = 0.15f;  // seconds
  bool droppedDown = false;
  float azYPos = 0, rarityYPos = 0;

  void Awake() override { rect = GetComponent<ui::RectTransform>(); }
  void ButtonClicked();
  void OpenDropdown();
  void CloseDropdown();

 private:
  void SetOwnY(float y);
};

}  // namespace slamvik
