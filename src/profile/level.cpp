#include "src/profile/level.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace slamvik {

bool IsValidCourtCode(std::string_view code) {
  if (code.empty() || code.size() > 64) return false;
  for (char c : code) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::shared_ptr<Level> Level::FromJson(std::string_view text, std::string_view origin) {
  try {
    nlohmann::json j = nlohmann::json::parse(text);
    auto level = std::make_shared<Level>();
    level->Id = j.at("Id").get<int>();
    level->ShortCode = j.at("ShortCode").get<std::string>();
    if (!IsValidCourtCode(level->ShortCode)) {
      Log::Error(Log::Text("Court '", origin, "': short code '", level->ShortCode, "' is not a valid code"));
      return nullptr;
    }
    level->Name = j.value("Name", std::string());
    level->Index = j.value("Index", 0);
    level->EntryFee = j.value("EntryFee", 0);
    level->Prize = j.value("Prize", 0);
    level->Tax = j.value("Tax", 0.0f);
    level->UnlockLevel = j.value("UnlockLevel", 0);
    level->XpMatchWon = j.value("XpMatchWon", 0);
    level->XpMatchLost = j.value("XpMatchLost", 0);
    int net = j.value("netType", 0);
    if (net < 0 || net > static_cast<int>(NetType::SimpleBendedPole)) {
      Log::Error(Log::Text("Court '", origin, "': unknown basket model ", net, "; using the simple one"));
      net = 0;
    }
    level->netType = static_cast<NetType>(net);
    if (auto it = j.find("LevelRewards"); it != j.end()) {
      for (const auto& r : *it) level->LevelRewards.push_back({r.at("PackId").get<int>(), r.at("WeightedChance").get<float>()});
    }
    level->name = level->ShortCode;
    return level;
  } catch (const std::exception& e) {
    Log::Error(Log::Text("Court '", origin, "' is not a readable court record: ", e.what()));
    return nullptr;
  }
}

std::shared_ptr<Level> LoadCourt(std::string_view shortCode) {
  if (!IsValidCourtCode(shortCode)) {
    Log::Error(Log::Text("No court can have the code '", shortCode, "'"));
    return nullptr;
  }
  std::string path = "Data/Courts/" + std::string(shortCode);
  auto text = Resources::LoadText(path);
  if (!text) {
    Log::Error(Log::Text("No court file for '", shortCode, "' under the content folders"));
    return nullptr;
  }
  auto level = Level::FromJson(*text, path);
  if (level && level->ShortCode != shortCode) {
    Log::Error(Log::Text("Court file '", path, "' names the court '", level->ShortCode, "'"));
    return nullptr;
  }
  return level;
}

}  // namespace slamvik
