#pragma once
// Opens and closes the sort drop-down of the equipment menu.

#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "src/slamvik.h"

namespace slamvik {

class SortButton final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() { return std::tuple{JsonField{"leanSpeed", &SortButton::leanSpeed}}; }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"azButton", &SortButton::azButton},
                      ui::LayoutRef{"rarityButton", &SortButton::rarityButton},
                      ui::LayoutRef{"ratingButton", &SortButton::ratingButton}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"ButtonClicked", &SortButton::ButtonClicked},
                      ui::LayoutCall{"OpenDropdown", &SortButton::OpenDropdown},
                      ui::LayoutCall{"CloseDropdown", &SortButton::CloseDropdown}};
  }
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
