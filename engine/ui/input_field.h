#pragma once
// A one-line text input. Selecting it (a click) focuses it; while focused, typed text is
// added at the end and Backspace removes the last character; Return, or losing the
// selection, ends editing and raises `onEndEdit`. Every change of the text raises
// `onValueChanged`, except through SetTextWithoutNotify. The text shows in its text
// component, the placeholder only while the text is empty. No caret or selection is drawn.

#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Graphic;
class Text;

class InputField final : public Selectable, public PointerClickHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string t) { Set(std::move(t), true); }
  void SetTextWithoutNotify(std::string t) { Set(std::move(t), false); }
  // Characters (not bytes) at most; 0 for no limit.
  int characterLimit() const { return limit_; }
  void SetCharacterLimit(int n);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType t) { contentType_ = t; }
  Text* textComponent() const { return textComponent_.get(); }
  void SetTextComponent(Text* t);
  Graphic* placeholder() const { return placeholder_.get(); }
  void SetPlaceholder(Graphic* g);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect(PointerEventData& eventData) override;
  void OnDeselect(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Set(std::string t, bool notify);
  // What of `typed` this field accepts after `current`.
  std::string Accept(const std::string& current, const std::string& typed) const;
  void Show();

  std::string text_;
  int limit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
};

}  // namespace engine::ui
