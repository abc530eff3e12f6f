#pragma once
// The user's country from the IP-to-country lookup, as an English country name. The lookup
// itself comes with the game-server client; until it answers, countryCode is empty.

#include <string>
#include <tuple>
#include <vector>

#include "engine/json/json_record.h"
#include "src/shell/single_instance.h"

namespace slamvik {

class GeoLocation final : public SingleInstance<GeoLocation, InstanceKind::Service> {
 public:
  // One region the device knows: a two-letter code and its English name.
  struct Region {
    std::string Code;
    std::string EnglishName;

    static constexpr auto JsonFields() {
      using engine::JsonField;
      return std::tuple{JsonField{"Code", &Region::Code}, JsonField{"EnglishName", &Region::EnglishName}};
    }
  };

  static constexpr const char* RegionsPath = "Data/Regions.json";
  static constexpr const char* DefaultCountry = "United States of America";

  // Reads the regions from the content roots.
  void Awake() override;

  // The English name of the region whose code equals countryCode (any letter case);
  // "United States of America" when none matches. Never empty.
  std::string SelectCountry() const;

  std::string countryCode;  // two letters, from the lookup
  // Whether targeted adverts need the user's consent here, and whether it is assumed; both
  // false until the lookup has answered.
  bool requirePrivacyConsent = false;
  bool assumePrivacyConsent = false;
  std::vector<Region> regions;
};

}  // namespace slamvik
