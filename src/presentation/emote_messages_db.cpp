/*
 * Keeps the emote messages as lists that are found by message type. Load reads the JSON into named
 * lists, CollectLists moves them into the indexed array once, and Messages answers from that array
 * by reference.
 */
#include "src/presentation/emote_messages_db.h"

#include "engine/core/log.h"
#include "src/shell/content_json.h"

namespace slamvik {

const std::vector<std::string>& EmoteMessagesDB::Messages(EmoteMessageType type) const {
  static const std::vector<std::string> none;
  const int i = static_cast<int>(type);
  return i >= 0 && i < ReadTypes ? lists[static_cast<size_t>(i)] : none;
}

void EmoteMessagesDB::CollectLists() {
  // Position is the only link to EmoteMessageType, so this order must follow its values:
  // Loser_Pos_2Points is 9 and gets entry 9, loserPos2.
  std::vector<std::string>* byType[ReadTypes] = {&winnerNegDunk, &winnerPosDunk, &winnerNeg2,   &winnerPos2,
                                                 &winnerNeg3,    &winnerPos3,    &loserNegDunk, &loserPosDunk,
                                                 &loserNeg2,     &loserPos2,     &loserNeg3,    &loserPos3};
  for (int i = 0; i < ReadTypes; ++i) lists[static_cast<size_t>(i)] = std::move(*byType[i]);
}

std::shared_ptr<EmoteMessagesDB> EmoteMessagesDB::Load(std::string_view path) {
  if (auto kept = Resources::Load<EmoteMessagesDB>(path)) return kept;
  auto db = std::make_shared<EmoteMessagesDB>();
  if (!ReadContentJson(path, *db)) {
    Log::Error(Log::Text("The emote messages \"", path, "\" are missing or malformed; no emote shows a text"));
    return nullptr;
  }
  db->CollectLists();
  Resources::RegisterAsset(std::string(path), db);
  return db;
}

}  // namespace slamvik
