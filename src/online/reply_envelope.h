#pragma once
// Reads one table of a game-server reply, {"TableName": "...", "Items": ["...", ...]}, without
// building a JSON tree: the items are JSON texts themselves, each parsed again into its
// record, and lexing them twice through the general parser doubled the cost of a reply.
// The text must be strict JSON; other keys are checked and skipped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slamvik {

struct ReplyEnvelope {
  std::optional<std::string> tableName;  // when "TableName" is a text
  bool hasItems = false;                 // "Items" is present and an array
  std::vector<std::string> items;        // its text elements, in order
  size_t otherItems = 0;                 // its elements that are not texts
};

// Nothing when the text is not one JSON object.
std::optional<ReplyEnvelope> ReadReplyEnvelope(std::string_view text);

}  // namespace slamvik
