/*
 * Keeps a chosen index into a list of strings and builds the pop-up for choosing another on each
 * opening. Changes of value go through Set(), which clamps, refreshes the caption and optionally
 * raises the event; ClearOptions() resets the index directly. Show() creates the blocker and the
 * list as fresh objects, and Hide() discards both, so list_ doubles as the open or closed state.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {
// Clearing the reference makes IsExpanded() false at once, though the object lives until the frame
// ends. A row or blocker button can therefore close the list from inside its own click.
void Remove(Ref<GameObject>& object) {
  if (GameObject* g = object.get(); g && !g->isBeingDestroyed()) {
    // Out of sight and out of reach now; freed at the end of the frame.
    g->SetActive(false);
    Destroy(g);
  }
  object = nullptr;
}

// Copies the layer of the canvas that `under` sorts with, so `order` is compared within that same
// layer.
Canvas& SortAbove(GameObject& go, const Canvas* under, int order) {
  Canvas* c = go.AddComponent<Canvas>();
  c->SetOverrideSorting(true);
  if (under) c->SetSortingLayerID(under->sortingCanvas().sortingLayerID());
  c->SetSortingOrder(order);
  return *c;
}
}  // namespace

void Dropdown::SetOptions(std::vector<std::string> o) {
  options_ = std::move(o);
  Set(value_, false);
  // Set() returns early when the index survives, yet the text at that index may be new, so the
  // caption is refreshed regardless.
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& o) {
  options_.insert(options_.end(), o.begin(), o.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* t) {
  caption_ = t;
  RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
  // With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0. Clamping to the
  // current value raises no event.
  const int clamped = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
  if (clamped == value_) return;
  value_ = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  if (Text* t = caption_.get())
    t->SetText(value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[static_cast<size_t>(value_)] : "");
}

void Dropdown::Show() {
  if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
  RectTransform& self = RectTransform::Of(gameObject());
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const float rowHeight = itemHeight_ > 0 ? itemHeight_ : self.size().y;
  // Without a caption the text is half the row height, so a row of 30 gives 15, and never below 1.
  const int fontSize = caption_ ? caption_->fontSize() : std::max(1, static_cast<int>(rowHeight * 0.5f));

  // The blocker hangs from the root canvas to cover all of it, one order below the list so that
  // rows stay clickable.
  if (canvas) {
    RectTransform& blocker = RectTransform::Create("Blocker", &canvas->rootCanvas()->transform());
    blocker.SetAnchors({0, 0}, {1, 1});
    blocker.SetSizeDelta({0, 0});
    blocker.SetAnchoredPosition({0, 0});
    SortAbove(blocker.gameObject(), canvas, 29999);
    blocker.gameObject().AddComponent<Image>()->SetColor(Color::clear());
    blocker.gameObject().AddComponent<Button>()->onClick.AddListener([this] { Hide(); });
    blocker_ = &blocker.gameObject();
  }

  RectTransform& list = RectTransform::Create("Dropdown List", &transform());
  list.SetAnchors({0, 0}, {1, 0});
  list.SetPivot({0.5f, 1});
  // Three rows of 30 make a list 90 high, hanging from the dropdown's bottom edge by its top
  // pivot; row 2 starts at -60.
  list.SetSizeDelta({0, rowHeight * static_cast<float>(options_.size())});
  list.SetAnchoredPosition({0, 0});
  SortAbove(list.gameObject(), canvas, 30000);
  list.gameObject().AddComponent<Image>()->SetColor(listColor_);
  for (size_t i = 0; i < options_.size(); ++i) {
    RectTransform& item = RectTransform::Create("Item " + std::to_string(i), &list.transform());
    item.SetAnchors({0, 1}, {1, 1});
    item.SetPivot({0.5f, 1});
    item.SetSizeDelta({0, rowHeight});
    item.SetAnchoredPosition({0, -rowHeight * static_cast<float>(i)});
    item.gameObject().AddComponent<Image>()->SetColor(listColor_);
    const int index = static_cast<int>(i);
    item.gameObject().AddComponent<Button>()->onClick.AddListener([this, index] {
      // Listeners run while the list is still open. Picking the current option raises nothing but
      // still closes it.
      SetValue(index);
      Hide();
    });
    RectTransform& label = RectTransform::Create("Item Label", &item.transform());
    label.SetAnchors({0, 0}, {1, 1});
    label.SetSizeDelta({-20, 0});
    label.SetAnchoredPosition({0, 0});
    Text* text = label.gameObject().AddComponent<Text>();
    text->SetText(options_[i]);
    text->SetFontSize(fontSize);
    text->SetColor(itemTextColor_);
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetRaycastTarget(false);
  }
  list_ = &list.gameObject();
}

void Dropdown::Hide() {
  Remove(list_);
  Remove(blocker_);
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  if (IsExpanded())
    Hide();
  else
    Show();
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine::ui
