#include "src/profile/bundle.h"

#include "engine/core/log.h"
#include "src/profile/save_file_formats.h"

namespace slamvik {

std::vector<BundleItem> Bundle::CreateRewardSet(const std::vector<std::string>& texts) {
  std::vector<BundleItem> set;
  for (const std::string& text : texts) {
    auto pieces = SaveFileFormats::Split(text, ":");
    std::optional<int> type, id, quantity;
    if (pieces.size() >= 3) {
      type = SaveFileFormats::ParseNumber(pieces[0]);
      id = SaveFileFormats::ParseNumber(pieces[1]);
      quantity = SaveFileFormats::ParseNumber(pieces[2]);
    }
    if (!type || !id || !quantity) {
      Log::Error("A stored reward entry '" + text + "' is not type:id:quantity; it is left out");
      continue;
    }
    set.emplace_back(*type, *id, *quantity);
  }
  return set;
}

}  // namespace slamvik
