/*
 * Edits a line of text from the keyboard while focused. Each frame Update builds the next text
 * from Backspace and the typed characters that Accept lets through, then hands it to Set, which
 * stores it, refreshes the display and raises the change event. Focus starts by click or selection
 * and ends through DeactivateInputField, whichever way editing stops.
 */
#include "engine/ui/input_field.h"

#include <vector>

#include "engine/platform/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {
// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte "é" counts as
// one.
size_t CharacterCount(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Splits UTF-8 into whole characters.
std::vector<std::string> Characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t j = i + 1;
    while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
    out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

std::string DropLastCharacter(std::string s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
  return s;
}
}  // namespace

void InputField::SetCharacterLimit(int n) {
  limit_ = std::max(0, n);
  if (limit_ > 0 && CharacterCount(text_) > static_cast<size_t>(limit_)) {
    std::string cut;
    auto chars = Characters(text_);
    // The count above exceeded the limit, so chars holds at least limit_ entries.
    for (size_t i = 0; i < static_cast<size_t>(limit_); ++i) cut += chars[i];
    SetText(std::move(cut));
  }
}

void InputField::SetTextComponent(Text* t) {
  textComponent_ = t;
  Show();
}

void InputField::SetPlaceholder(Graphic* g) {
  placeholder_ = g;
  Show();
}

void InputField::Set(std::string t, bool notify) {
  // Update sets the text every frame, so this test keeps an unchanged text from raising the event.
  if (t == text_) return;
  text_ = std::move(t);
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
  if (Text* t = textComponent_.get()) t->SetText(text_);
  if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

std::string InputField::Accept(const std::string& current, const std::string& typed) const {
  std::string out;
  size_t count = CharacterCount(current);
  bool hasPoint = current.find('.') != std::string::npos;
  for (const std::string& ch : Characters(typed)) {
    if (limit_ > 0 && count >= static_cast<size_t>(limit_)) break;
    if (ch == "\n" || ch == "\r") continue;
    // A multi-byte character becomes '\0', which fails the digit and letter tests but still passes
    // as Standard.
    const char c = ch.size() == 1 ? ch[0] : '\0';
    const bool digit = c >= '0' && c <= '9';
    bool ok = true;
    switch (contentType_) {
      case ContentType::Standard:
        break;
      case ContentType::IntegerNumber:
        // count includes the text already in the field, so a minus sign is accepted only as the
        // very first character.
        ok = digit || (c == '-' && count == 0);
        break;
      case ContentType::DecimalNumber:
        ok = digit || (c == '-' && count == 0) || (c == '.' && !hasPoint);
        hasPoint = hasPoint || c == '.';
        break;
      case ContentType::Alphanumeric:
        ok = digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        break;
    }
    if (!ok) continue;
    out += ch;
    ++count;
  }
  return out;
}

void InputField::ActivateInputField() {
  if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
  // Return, deselection and disabling can all end the same edit; this guard lets onEndEdit fire
  // once. The flag is cleared before the event, so a listener calling back in returns here.
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSelect(PointerEventData& e) {
  Selectable::OnSelect(e);
  ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& e) {
  DeactivateInputField();
  Selectable::OnDeselect(e);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  std::string next = text_;
  // Backspace comes first, so in a full field it frees room for a character typed in the same
  // frame.
  if (Input::GetKeyDown(KeyCode::Backspace)) next = DropLastCharacter(next);
  next += Accept(next, Input::inputString());
  SetText(std::move(next));
  // Tested after the text is stored, so onEndEdit carries what was typed in this frame too.
  if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

}  // namespace engine::ui
