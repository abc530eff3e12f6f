#pragma once
// Server record: when the server last changed one kind of downloadable asset.

#include <string>
#include <tuple>

#include "engine/json/json_record.h"

namespace slamvik {

enum class ServerAssetType { LeaderboardRewards = 1 };

struct AssetUpdateTime {
  ServerAssetType AssetType = ServerAssetType::LeaderboardRewards;
  std::string UpdatedAt;  // a date-time text

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"AssetType", &AssetUpdateTime::AssetType},
                      JsonField{"UpdatedAt", &AssetUpdateTime::UpdatedAt}};
  }
};

}  // namespace slamvik
