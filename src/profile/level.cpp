/*
 * Builds a Level from one court's JSON text and finds its pictures. FromJson parses first and
 * checks afterwards, so a rejected text gives null and no half-filled court gets out. The sprite
 * getters form their keys from ShortCode, which FromJson has already checked.
 */
#include "src/profile/level.h"

#include "engine/core/log.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

bool IsValidCourtCode(std::string_view code) {
  if (code.empty() || code.size() > 64) return false;
  for (char c : code) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::shared_ptr<Sprite> Level::GetEmblem() const { return SpriteManager::Current()->GetLevelEmblemSprite(ShortCode); }

std::shared_ptr<Sprite> Level::GetBackground() const {
  return SpriteManager::Current()->GetLevelSprite(ShortCode + "_Background");
}

std::shared_ptr<Level> Level::FromJson(std::string_view text, std::string_view origin) {
  auto level = std::make_shared<Level>();
  engine::JsonReadReport report;
  if (!engine::ReadJsonInto(text, *level, &report)) {
    std::string why = report.parsed ? "wrongly typed field '" + report.invalid.front() + "'" : report.error;
    Log::Error(Log::Text("Court '", origin, "' is not a readable court record: ", why));
    return nullptr;
  }
  // Asking the report tells a missing Id from a written 0, since both leave the field at 0.
  if (!report.Has("Id")) {
    Log::Error(Log::Text("Court '", origin, "' has no Id"));
    return nullptr;
  }
  if (!IsValidCourtCode(level->ShortCode)) {
    Log::Error(Log::Text("Court '", origin, "': short code '", level->ShortCode, "' is not a valid code"));
    return nullptr;
  }
  // The enum can hold a number that names no model: 5 or -1 becomes Simple, and the court is kept.
  int net = static_cast<int>(level->netType);
  if (net < 0 || net > static_cast<int>(NetType::SimpleBendedPole)) {
    Log::Error(Log::Text("Court '", origin, "': unknown basket model ", net, "; using the simple one"));
    level->netType = NetType::Simple;
  }
  level->name = level->ShortCode;
  return level;
}

}  // namespace slamvik
