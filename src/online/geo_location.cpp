#include "src/online/geo_location.h"

#include "engine/core/log.h"
#include "engine/culture/text_case.h"
#include "src/shell/content_json.h"

namespace slamvik {

namespace {
struct RegionList {
  std::vector<GeoLocation::Region> Regions;
  static constexpr auto JsonFields() { return std::tuple{engine::JsonField{"Regions", &RegionList::Regions}}; }
};
}  // namespace

void GeoLocation::Awake() {
  if (!ClaimInstance()) return;  // a later copy, removing itself
  RegionList list;
  if (!ReadContentJson(RegionsPath, list)) {
    Log::Error(Log::Text("The region list '", RegionsPath, "' is missing or unreadable; every country reads as ",
                         DefaultCountry));
    return;
  }
  regions = std::move(list.Regions);
}

std::string GeoLocation::SelectCountry() const {
  std::string code = Culture::ToUpper(countryCode);
  for (const auto& r : regions)
    if (!code.empty() && Culture::ToUpper(r.Code) == code && !r.EnglishName.empty()) return r.EnglishName;
  return DefaultCountry;
}

}  // namespace slamvik
