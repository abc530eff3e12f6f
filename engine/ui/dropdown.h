#pragma once
// A dropdown: a caption showing the chosen option and, when clicked, a list of the options
// under it, drawn above the rest of its canvas (a nested canvas, order 30000) with a
// see-through blocker over the whole canvas behind it. Choosing an option sets `value`
// (raising `onValueChanged` when it changes) and closes the list; a click anywhere else
// closes it too. Hide() closes it at once.

#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Text;

class Dropdown final : public Selectable, public PointerClickHandler {
 public:
  UiEvent<int> onValueChanged;

  const std::vector<std::string>& options() const { return options_; }
  void SetOptions(std::vector<std::string> o);
  void AddOptions(const std::vector<std::string>& o);
  void ClearOptions();
  int value() const { return value_; }
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  Text* captionText() const { return caption_.get(); }
  void SetCaptionText(Text* t);
  // Height of one option in canvas units; 0 takes the dropdown's own height.
  float itemHeight() const { return itemHeight_; }
  void SetItemHeight(float h) { itemHeight_ = std::max(0.0f, h); }
  Color listColor() const { return listColor_; }
  void SetListColor(Color c) { listColor_ = c; }
  Color itemTextColor() const { return itemTextColor_; }
  void SetItemTextColor(Color c) { itemTextColor_ = c; }

  bool IsExpanded() const { return list_ != nullptr; }
  void Show();
  void Hide();
  void RefreshShownValue();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Set(int v, bool notify);

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Text> caption_;
  float itemHeight_ = 0;
  Color listColor_ = Color::white();
  Color itemTextColor_{0.2f, 0.2f, 0.2f, 1};
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace engine::ui
