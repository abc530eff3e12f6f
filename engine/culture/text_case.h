#pragma once
// Unicode upper, lower and title case of UTF-8 text, by the simple (one character to one
// character) case mappings, as the platform the game was written for maps them ("ß" stays
// "ß" in upper case). Bytes that are not valid UTF-8 pass through unchanged.

#include <string>
#include <string_view>

namespace engine::Culture {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// Each word's first letter in title case and the rest in lower case; a word written all in
// upper case (an acronym such as "NBA") is left as it is. Words are runs of letters; an
// apostrophe inside a word does not end it ("o'neil" becomes "O'neil").
std::string ToTitleCase(std::string_view text);

}  // namespace engine::Culture
