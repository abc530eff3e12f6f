/*
 * Turns marked-up text into positioned glyph quads, in stages that are each cached. Characters
 * parses the text, Laid arranges the result in the rectangle, at a searched size if best fit is
 * on, and Populate emits a quad for each visible character. The caches are stamped with version_,
 * and the layouts also with the size they were made for, so a setter that affects them must call
 * Changed. Offsets for single characters stand apart from the layout and are added only in
 * Populate.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
// The bold face of a font: "<name>-Bold" when it exists.
std::shared_ptr<Font> BoldOf(const std::shared_ptr<Font>& font) {
  if (!font) return nullptr;
  const std::string& n = font->name();
  // A font that is already bold is returned as it is, rather than looking for a name ending in
  // \"-Bold-Bold\".
  if (n.size() > 5 && n.compare(n.size() - 5, 5, "-Bold") == 0) return font;
  auto bold = Font::Load(n + "-Bold");
  return bold ? bold : font;
}
}  // namespace

void Text::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  // Offsets belong to character indexes, which mean nothing in a new text. Setting the same text
  // again returns above and keeps them.
  offsets_.clear();
  Changed();
}

std::shared_ptr<Font> Text::font() const { return font_ ? font_ : Fonts::Default(); }

void Text::SetFont(std::shared_ptr<Font> f) {
  font_ = std::move(f);
  Changed();
}

void Text::SetFontSize(int px) {
  // The lower limit matters beyond looks: Settings divides by fontSize_.
  fontSize_ = std::clamp(px, 1, 512);
  Changed();
}

void Text::SetFontStyle(FontStyle s) {
  style_ = s;
  Changed();
}

void Text::SetAlignment(TextAnchor a) {
  alignment_ = a;
  Changed();
}

void Text::SetLineSpacing(float s) {
  lineSpacing_ = s;
  Changed();
}

void Text::SetSupportRichText(bool on) {
  richText_ = on;
  // Tags become characters, or stop being ones, so the indexes shift.
  offsets_.clear();
  Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  horizontal_ = m;
  Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode m) {
  vertical_ = m;
  Changed();
}

void Text::SetResizeTextForBestFit(bool on) {
  bestFit_ = on;
  Changed();
}

void Text::SetResizeTextMinSize(int px) {
  minSize_ = std::clamp(px, 1, 512);
  Changed();
}

void Text::SetResizeTextMaxSize(int px) {
  maxSize_ = std::clamp(px, 1, 512);
  Changed();
}

void Text::SetUpperCase(bool on) {
  upperCase_ = on;
  Changed();
}

// The reference points into the cache, so its contents change when the text is next parsed.
const std::vector<StyledCharacter>& Text::Characters() const {
  if (parsedVersion_ != version_) {
    characters_ = ParseRichText(text_, richText_, upperCase_);
    if (style_ == FontStyle::Bold)
      for (StyledCharacter& c : characters_) c.bold = true;
    parsedVersion_ = version_;
  }
  return characters_;
}

TextLayoutSettings Text::Settings(int size, bool wrap, bool truncate) const {
  TextLayoutSettings s;
  s.font = font();
  const auto& chars = Characters();
  // The bold face is looked up only when some character needs it.
  if (std::any_of(chars.begin(), chars.end(), [](const StyledCharacter& c) { return c.bold; }))
    s.boldFont = BoldOf(s.font);
  s.fontSize = size;
  // Ratio of the size being tried to the set size: trying 20 with a font size of 40 gives 0.5.
  // Without best fit it is 1.
  s.sizeScale = static_cast<float>(size) / static_cast<float>(fontSize_);
  s.lineSpacing = lineSpacing_;
  s.alignment = alignment_;
  s.wrap = wrap;
  s.truncate = truncate;
  return s;
}

// Laid out again only when the version or the rectangle's size differs; moving the rectangle alone
// keeps the result.
const Text::Cache& Text::Laid() const {
  const Rect r = rectTransform().rect();
  if (laid_.version == version_ && laid_.size.x == r.width && laid_.size.y == r.height) return laid_;
  laid_.version = version_;
  laid_.size = r.size();
  const bool wrap = horizontal_ == HorizontalWrapMode::Wrap;
  const bool truncate = vertical_ == VerticalWrapMode::Truncate;
  const auto& chars = Characters();
  int size = fontSize_;
  if (bestFit_) {
    const int lo = std::min(minSize_, maxSize_), hi = std::max(minSize_, maxSize_);
    auto fits = [&](int px) {
      // Tried without truncation, so the height is that of the whole text and not of what was left
      // after cutting.
      TextLayoutResult t = LayoutText(chars, Settings(px, wrap, false), r);
      return t.height <= r.height + 0.01f && !t.brokeWords && (wrap || t.width <= r.width + 0.01f);
    };
    // Binary search for the largest size that fits, taking it that sizes below a fitting one fit
    // too. From 10 to 40 it tries 25; if that fits it goes on with 26 to 40, else 10 to 24. If
    // nothing fits, the smallest size stays.
    size = lo;
    int a = lo, b = hi;
    while (a <= b) {
      const int mid = (a + b) / 2;
      if (fits(mid)) {
        size = mid;
        a = mid + 1;
      } else {
        b = mid - 1;
      }
    }
  }
  laid_.sizeUsed = size;
  laid_.result = LayoutText(chars, Settings(size, wrap, truncate), r);
  return laid_;
}

int Text::fontSizeUsed() const { return Laid().sizeUsed; }
int Text::lineCount() const { return Laid().result.lines; }

float Text::preferredWidth() const {
  if (preferredWidthVersion_ != version_) {
    // Measured unwrapped at the set font size, not the best-fit one, so it does not depend on the
    // rectangle.
    preferredWidth_ = LayoutText(Characters(), Settings(fontSize_, false, false), Rect()).width;
    preferredWidthVersion_ = version_;
  }
  return preferredWidth_;
}

float Text::preferredHeight() const {
  const Rect r = rectTransform().rect();
  Cache& c = preferredHeight_;
  // Only the width is compared, since wrapping depends on it and the height is what is being asked
  // for. The width must therefore be settled before this is read.
  if (c.version != version_ || c.size.x != r.width) {
    c.version = version_;
    c.size = {r.width, 0};
    c.result = LayoutText(Characters(), Settings(fontSize_, horizontal_ == HorizontalWrapMode::Wrap, false), r);
  }
  return c.result.height;
}

LayoutSizes Text::layoutSizes(Axis axis) const {
  return {0, axis == Axis::Horizontal ? preferredWidth() : preferredHeight(), -1};
}

int Text::characterCount() const { return static_cast<int>(Characters().size()); }

bool Text::characterVisible(int i) const {
  const auto& chars = Laid().result.characters;
  // An index outside the text counts as not visible, so callers may ask without checking.
  return i >= 0 && i < static_cast<int>(chars.size()) && chars[static_cast<size_t>(i)].visible;
}

Rect Text::characterRect(int i) const {
  const auto& chars = Laid().result.characters;
  return i >= 0 && i < static_cast<int>(chars.size()) ? chars[static_cast<size_t>(i)].rect : Rect();
}

Vector3 Text::characterOffset(int i) const {
  return i >= 0 && i < static_cast<int>(offsets_.size()) ? offsets_[static_cast<size_t>(i)] : Vector3::zero();
}

void Text::SetCharacterOffset(int i, Vector3 offset) {
  if (i < 0 || i >= characterCount()) return;
  // Grown to the full character count on first use, so texts without offsets carry no array.
  if (offsets_.size() <= static_cast<size_t>(i)) offsets_.resize(static_cast<size_t>(characterCount()));
  offsets_[static_cast<size_t>(i)] = offset;
}

void Text::ResetCharacterOffsets() { offsets_.clear(); }

void Text::Populate(UiMesh& mesh) {
  const auto& chars = Laid().result.characters;
  const Color base = color() * tint();
  for (size_t i = 0; i < chars.size(); ++i) {
    const LaidCharacter& c = chars[i];
    // Skipped characters still use up their index, which keeps the offsets lined up with the text.
    if (!c.visible) continue;
    const Vector3 o = characterOffset(static_cast<int>(i));
    UiQuad q;
    q.texture = c.atlas;
    q.source = c.source;
    // Only x and y of the offset move the quad; z is not used.
    const Rect r(c.rect.x + o.x, c.rect.y + o.y, c.rect.width, c.rect.height);
    q.corners[0] = {r.xMin(), r.yMin()};
    q.corners[1] = {r.xMax(), r.yMin()};
    q.corners[2] = {r.xMax(), r.yMax()};
    q.corners[3] = {r.xMin(), r.yMax()};
    // A tag's colour replaces the text's; the text's alpha and tint still apply, so fades work.
    q.color = c.hasColor ? Color(c.color.r, c.color.g, c.color.b, c.color.a * color().a) * tint() : base;
    mesh.Add(std::move(q));
  }
}

}  // namespace engine::ui
