#pragma once
// UTF-8 text as characters (code points): what a player counts when a name is "24 characters".

#include <string_view>
#include <vector>

namespace engine::Culture {

// The text cut into its characters; a byte that starts no valid sequence is a character of
// its own, so nothing is lost.
std::vector<std::string_view> CodePoints(std::string_view text);
size_t CodePointCount(std::string_view text);

}  // namespace engine::Culture
