/*
 * Loads lists of first names and surnames per country and draws random, title-cased names from
 * them. Awake passes each file's text to Register, which parses it into the map countryAssets. The
 * static calls go through Current() and look lists up with Find; Register and Find both lower-case
 * the country, so its case does not matter. Name draws and the choice between real name and
 * gamertag share one random stream, so an extra draw shifts those after it.
 */
#include "src/online/name_generator.h"

#include "engine/core/resources.h"
#include "engine/culture/text_case.h"
#include "src/online/gamertag_generator.h"
#include "src/online/regional_bias_controller.h"
#include "src/online/text_list.h"
#include "src/profile/main_game_data_holder.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

namespace {
// The cells are views into the row, so they last only as long as its text. "Anna,,Huber" gives
// "Anna", "" and "Huber"; an empty row gives one empty cell, which Register reports.
std::vector<std::string_view> SplitCells(std::string_view row) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  while (true) {
    const size_t comma = row.find(',', start);
    cells.push_back(row.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return cells;
    start = comma + 1;
  }
}
}  // namespace

void NameGenerator::Awake() {
  if (!ClaimInstance()) return;  // a later copy, removing itself
  bool clean = true;
  for (std::string_view country : CountryFiles) {
    const std::string path = std::string(NamesFolder) + std::string(country);
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
      ReportListProblem(path, 0, "missing");
      clean = false;
      continue;
    }
    // Register stands before && so that it still runs after an earlier list failed; the other way
    // round, one fault would leave the later countries unloaded.
    clean = Register(country, *text, path) && clean;
  }
  listsClean = clean;
}

bool NameGenerator::Register(std::string_view country, std::string_view text, std::string_view source) {
  const std::string key = Culture::ToLower(country);
  // The first list under a key stays: "FRANCE" after "France" changes nothing and counts as clean.
  if (countryAssets.contains(key)) return true;
  CountryNames names;
  bool clean = true;
  size_t lineNumber = 0;
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (++lineNumber == 1) continue;  // the header
    if (line.find('\r') != std::string_view::npos) {
      ReportListProblem(source, lineNumber, "holds a \"\\r\" (lines end in LF only)");
      clean = false;
      continue;
    }
    std::vector<std::string_view> cells = SplitCells(line);
    if (cells.size() != 3) {
      ReportListProblem(source, lineNumber, "a row needs three cells \"female,male,surname\"");
      clean = false;
      continue;
    }
    if (!cells[0].empty()) names.female.emplace_back(cells[0]);
    if (!cells[1].empty()) names.male.emplace_back(cells[1]);
    if (!cells[2].empty()) names.surname.emplace_back(cells[2]);
  }
  if (names.male.empty() || names.surname.empty()) {
    ReportListProblem(source, 0, names.male.empty() ? "no row has a male first name" : "no row has a surname");
    return false;  // not registered: callers fall back to a gamertag
  }
  countryAssets.emplace(key, std::move(names));
  return clean;
}

// The pointer leads into the map itself; a std::map keeps its entries in place when others are
// added.
const NameGenerator::CountryNames* NameGenerator::Find(std::string_view country) const {
  auto it = countryAssets.find(Culture::ToLower(country));
  return it == countryAssets.end() ? nullptr : &it->second;
}

std::string NameGenerator::Draw(const std::vector<std::string>& column) {
  // Checked first, so that Below is not asked for an index among 0 entries.
  if (column.empty()) return {};
  return Culture::ToTitleCase(column[random_.Below(column.size())]);
}

bool NameGenerator::CanGenerateName(std::string_view country) { return Current()->Find(country) != nullptr; }

std::string NameGenerator::GetFirstName(std::string_view country, Gender gender) {
  NameGenerator* self = Current();
  const CountryNames* names = self->Find(country);
  if (!names) return {};
  return self->Draw(gender == Gender::Male ? names->male : names->female);
}

std::string NameGenerator::GetSurname(std::string_view country) {
  NameGenerator* self = Current();
  const CountryNames* names = self->Find(country);
  return names ? self->Draw(names->surname) : std::string();
}

std::string NameGenerator::GetName(std::string_view country, Gender gender) {
  if (!CanGenerateName(country)) return {};
  // Drawn in its own statement, so the first name leaves the stream before the surname; inside one
  // expression the order would be unspecified.
  std::string first = GetFirstName(country, gender);
  return first + " " + GetSurname(country);
}

NameGenerator::ProfileFlagName NameGenerator::GetUserProfile(float realNameChance) {
  std::string flagKey;
  if (MainGameDataHolder* holder = MainGameDataHolder::Current(); holder && holder->ProfileData->userProfile)
    flagKey = holder->ProfileData->userProfile->userFlag;
  ProfileFlagName profile;
  profile.flag = SpriteManager::Current()->GetUserFlagSprite(flagKey);
  // The list is checked first, so a country without one uses up no random value here. With a
  // chance of 0.3, a value of 0.2 gives a real name and 0.7 a gamertag.
  if (CanGenerateName(flagKey) && Current()->random_.value() < realNameChance) {
    profile.name = GetName(flagKey, Gender::Male);
  } else {
    const std::string language = RegionalBiasController::Current()->GetBiasedOppenentLanguage(flagKey);
    profile.name = GamertagGenerator::Current()->GetRandomNonEnglishGamertag(language);
  }
  return profile;
}

}  // namespace slamvik
