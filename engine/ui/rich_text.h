#pragma once
// Rich-text markup of interface text, and the HTML colour texts it (and the game) uses.
//
// Tags: <b>...</b> bold, <color=C>...</color> with C an HTML colour ("#RGB", "#RGBA",
// "#RRGGBB", "#RRGGBBAA") or a colour name, optionally in quotes, and <size=N>...</size> with
// N font pixels. Tags nest. Anything that is not a well-formed tag (an unknown name, a bad
// value, a closing tag with nothing open) is shown as written.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

struct StyledCharacter {
  char32_t codepoint = 0;
  bool bold = false;
  bool hasColor = false;
  Color color = Color::white();
  int size = 0;  // font pixels; 0 for the text's own size
};

// The characters of a text with their style; with `richText` off every character is taken
// as written. `upperCase` shows the characters (never the tags) in upper case.
std::vector<StyledCharacter> ParseRichText(std::string_view utf8, bool richText, bool upperCase = false);

// The text without its markup.
std::string StripRichText(std::string_view utf8);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hexadecimal, either case) or a colour name
// (aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, gray, lightblue, lime,
// magenta, maroon, navy, olive, orange, purple, red, silver, teal, white, yellow). False,
// leaving `out` alone, for anything else.
bool TryParseHtmlColor(std::string_view text, Color& out);

}  // namespace engine::ui
