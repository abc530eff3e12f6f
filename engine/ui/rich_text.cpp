/*
 * Splits text with bold, colour and size tags into decoded characters that carry their own style.
 * Scan walks the text and hands out pieces in order, ReadTag decides whether a bracketed piece is
 * a tag, and Apply keeps the open tags in a Style that Emit copies onto the characters. Parsing
 * and stripping share Scan and Apply, so they agree on what counts as a tag. Whatever is not
 * recognised stays in the text.
 */
#include "engine/ui/rich_text.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/culture/text_case.h"
#include "engine/render/font.h"

namespace engine::ui {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast matters for bytes above 127: where char is signed they would reach tolower as
  // negative values, which is undefined.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Takes off one pair of matching quotes. Mixed or lone quotes stay, and the value then fails to
// parse.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
    return v.substr(1, v.size() - 2);
  return v;
}

enum class TagKind { Bold, Color, Size };
struct Tag {
  TagKind kind;
  bool closing = false;
  Color color;
  int size = 0;
};

// The tag in `body` (between '<' and '>'), if it is one we know and its value is good.
std::optional<Tag> ReadTag(std::string_view body) {
  Tag t{TagKind::Bold, false, Color::white(), 0};
  if (!body.empty() && body.front() == '/') {
    t.closing = true;
    body.remove_prefix(1);
  }
  const size_t eq = body.find('=');
  // Names ignore case, but spaces are not trimmed: one before the name or before the equals sign
  // makes the tag unknown.
  const std::string name = Lower(body.substr(0, eq));
  const std::string_view value = eq == std::string_view::npos ? std::string_view() : Unquote(body.substr(eq + 1));
  const bool hasValue = eq != std::string_view::npos;
  if (name == "b") {
    if (hasValue) return std::nullopt;
    t.kind = TagKind::Bold;
    return t;
  }
  if (name == "color") {
    t.kind = TagKind::Color;
    if (t.closing) return hasValue ? std::nullopt : std::optional<Tag>(t);
    if (!hasValue || !TryParseHtmlColor(value, t.color)) return std::nullopt;
    return t;
  }
  if (name == "size") {
    t.kind = TagKind::Size;
    if (t.closing) return hasValue ? std::nullopt : std::optional<Tag>(t);
    if (!hasValue) return std::nullopt;
    int n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The whole value must be a positive int, so 12px, 0, -3 and numbers too large for an int are
    // refused. Emit relies on this, as it writes 0 for "no size tag open".
    if (ec != std::errc() || end != value.data() + value.size() || n <= 0) return std::nullopt;
    t.size = n;
    return t;
  }
  return std::nullopt;
}

// The tags open at the current place, tracked per kind, so different kinds may overlap without
// nesting. Closing a colour or size brings back the one around it; bold needs only a count.
struct Style {
  std::vector<Color> colors;
  std::vector<int> sizes;
  int bold = 0;
};

// Applies a tag to the style; false when a closing tag has nothing to close.
bool Apply(Style& s, const Tag& t) {
  switch (t.kind) {
    case TagKind::Bold:
      if (t.closing) {
        if (s.bold == 0) return false;
        --s.bold;
      } else {
        ++s.bold;
      }
      return true;
    case TagKind::Color:
      if (t.closing) {
        if (s.colors.empty()) return false;
        s.colors.pop_back();
      } else {
        s.colors.push_back(t.color);
      }
      return true;
    case TagKind::Size:
      if (t.closing) {
        if (s.sizes.empty()) return false;
        s.sizes.pop_back();
      } else {
        s.sizes.push_back(t.size);
      }
      return true;
  }
  return false;
}

void Emit(std::vector<StyledCharacter>& out, std::string_view literal, const Style& s, bool upperCase) {
  if (literal.empty()) return;
  // Unrecognised tags arrive here as literals too, and are upper-cased with the rest.
  const std::u32string chars = Fonts::Decode(upperCase ? std::string_view(Culture::ToUpper(literal)) : literal);
  for (char32_t c : chars) {
    StyledCharacter sc;
    sc.codepoint = c;
    sc.bold = s.bold > 0;
    sc.hasColor = !s.colors.empty();
    if (sc.hasColor) sc.color = s.colors.back();
    sc.size = s.sizes.empty() ? 0 : s.sizes.back();
    out.push_back(sc);
  }
}

// Walks the text, handing literal pieces and recognised tags to the callbacks.
template <class OnText, class OnTag>
void Scan(std::string_view text, OnText onText, OnTag onTag) {
  size_t literalStart = 0, i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const size_t close = text.find('>', i + 1);
    // With no '>' left, no later '<' can be a tag either; the rest goes out below as one literal.
    if (close == std::string_view::npos) break;
    const auto tag = ReadTag(text.substr(i + 1, close - i - 1));
    if (!tag) {
      // Steps over the '<' alone, not to the '>', so that a second '<' inside the piece can still
      // open a tag.
      ++i;
      continue;
    }
    // The text before the tag goes out first, while the old style is still in force. If onTag then
    // refuses the tag, it is passed on as text itself.
    onText(text.substr(literalStart, i - literalStart));
    if (!onTag(*tag)) onText(text.substr(i, close + 1 - i));
    i = close + 1;
    literalStart = i;
  }
  onText(text.substr(literalStart));
}
}  // namespace

bool TryParseHtmlColor(std::string_view text, Color& out) {
  if (text.empty()) return false;
  if (text.front() == '#') {
    const std::string_view hex = text.substr(1);
    int digits[8];
    // Checking the length before storing digits keeps them within the eight slots.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    for (size_t i = 0; i < hex.size(); ++i)
      if ((digits[i] = HexDigit(hex[i])) < 0) return false;
    float c[4] = {1, 1, 1, 1};
    if (hex.size() <= 4) {
      // A single digit stands for itself doubled: 8 means 0x88, and 8 * 17 = 136. Alpha stays 1
      // unless a fourth digit is given.
      for (size_t i = 0; i < hex.size(); ++i) c[i] = static_cast<float>(digits[i] * 17) / 255.0f;
    } else {
      for (size_t i = 0; i < hex.size() / 2; ++i)
        c[i] = static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    }
    out = Color(c[0], c[1], c[2], c[3]);
    return true;
  }
  struct Named {
    const char* name;
    uint8_t r, g, b;
  };
  static const Named names[] = {
      {"aqua", 0, 255, 255},    {"black", 0, 0, 0},       {"blue", 0, 0, 255},          {"brown", 165, 42, 42},
      {"cyan", 0, 255, 255},    {"darkblue", 0, 0, 160},  {"fuchsia", 255, 0, 255},     {"green", 0, 128, 0},
      {"grey", 128, 128, 128},  {"gray", 128, 128, 128},  {"lightblue", 173, 216, 230}, {"lime", 0, 255, 0},
      {"magenta", 255, 0, 255}, {"maroon", 128, 0, 0},    {"navy", 0, 0, 128},          {"olive", 128, 128, 0},
      {"orange", 255, 165, 0},  {"purple", 128, 0, 128},  {"red", 255, 0, 0},           {"silver", 192, 192, 192},
      {"teal", 0, 128, 128},    {"white", 255, 255, 255}, {"yellow", 255, 255, 0},
  };
  // Names match in any letter case. An unknown one returns false with the output untouched.
  const std::string lower = Lower(text);
  for (const Named& n : names) {
    if (lower == n.name) {
      out = Color::FromBytes(n.r, n.g, n.b);
      return true;
    }
  }
  return false;
}

std::vector<StyledCharacter> ParseRichText(std::string_view utf8, bool richText, bool upperCase) {
  std::vector<StyledCharacter> out;
  Style style;
  if (!richText) {
    Emit(out, utf8, style, upperCase);
    return out;
  }
  Scan(
      utf8, [&](std::string_view literal) { Emit(out, literal, style, upperCase); },
      [&](const Tag& t) { return Apply(style, t); });
  return out;
}

std::string StripRichText(std::string_view utf8) {
  std::string out;
  // The style is tracked only for Apply's answer: a closing tag with nothing to close stays in the
  // text, just as ParseRichText shows it.
  Style style;
  Scan(
      utf8, [&](std::string_view literal) { out.append(literal); }, [&](const Tag& t) { return Apply(style, t); });
  return out;
}

}  // namespace engine::ui
