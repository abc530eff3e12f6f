#pragma once
// People's names by country, from the lists "Data/Names/<Country>": a header line, then rows
// "female,male,surname" (any cell may be empty). Opponents without a list get a gamertag.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random_stream.h"
#include "engine/render/sprite.h"
#include "src/shell/single_instance.h"

namespace slamvik {

class NameGenerator final : public SingleInstance<NameGenerator, InstanceKind::Service> {
 public:
  enum class Gender { Female = 0, Male = 1 };

  struct ProfileFlagName {
    std::shared_ptr<Sprite> flag;
    std::string name;
  };

  // The names of the three columns, empty cells left out; a uniform draw among them is the
  // draw "pick a line, again while its cell is empty", without the chance of never ending.
  struct CountryNames {
    std::vector<std::string> female, male, surname;
  };

  static constexpr const char* NamesFolder = "Data/Names/";
  static constexpr std::string_view CountryFiles[] = {
      "Austria",     "Azerbaijan",     "Belarus", "Belgium", "Bulgaria",       "China",
      "Croatia",     "Czech-Republic", "Denmark", "Estonia", "Finland",        "France",
      "Georgia",     "Germany",        "Greece",  "Hungary", "Iceland",        "India",
      "Ireland",     "Italy",          "Japan",   "Latvia",  "Lithuania",      "Luxembourg",
      "Netherlands", "Norway",         "Poland",  "Romania", "Russia",         "Spain",
      "Sweden",      "Switzerland",    "Turkey",  "Ukraine", "United-Kingdom", "United-States-Of-America"};
  // Salt of the draws' own stream: names only show, so they never move the match's draws.
  static constexpr uint64_t RandomSalt = 0x6e616d6573ULL;

  // Registers every country's list under its lower-cased name.
  void Awake() override;

  // Parses one list; a row without three cells is logged with its line and left out, and a
  // list without any male first name or surname is logged and not registered. Returns
  // whether the list was clean.
  bool Register(std::string_view country, std::string_view text, std::string_view source);

  static bool CanGenerateName(std::string_view country);
  // One name of that column, title-cased; empty when the country has no list.
  static std::string GetFirstName(std::string_view country, Gender gender);
  static std::string GetSurname(std::string_view country);
  // First name, a space, surname; empty when the country has no list.
  static std::string GetName(std::string_view country, Gender gender);
  // A profile in the user's own country: its flag, and with probability `realNameChance` a
  // male name of that country (when it has a list), else a gamertag in its language.
  static ProfileFlagName GetUserProfile(float realNameChance);

  engine::RandomStream& random() { return random_; }

  std::map<std::string, CountryNames> countryAssets;  // by lower-cased country name
  bool listsClean = false;                            // every country's list loaded without a fault

 private:
  const CountryNames* Find(std::string_view country) const;
  std::string Draw(const std::vector<std::string>& column);

  engine::RandomStream random_{RandomSalt};
};

}  // namespace slamvik
