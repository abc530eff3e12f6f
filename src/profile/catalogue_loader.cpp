/*
 * Load fills the collection in stages that depend on each other. A Reader first turns the JSON
 * files into lists of records; the settings record, the redraw tables and the effect layouts
 * follow, then the two CSV tables, which the collection parses itself. Link runs once the lists
 * are in place, because an id can be looked up only among records already loaded. Court scenes are
 * registered after that, and the validator comes last, since it examines both the links and the
 * scenes. All stages append to one error vector, so its lines stand in load order.
 */
#include "src/profile/catalogue_loader.h"

#include <type_traits>

#include "engine/core/resources.h"
#include "engine/json/json_record.h"
#include "engine/ui/ui_layout.h"
#include "src/match/match_scenes.h"
#include "src/profile/catalogue_validator.h"
#include "src/profile/item_collection.h"
#include "src/profile/mini_game_reward_settings.h"

namespace slamvik {

// Nothing is opened here. The folder and each name are joined with one "/", so "Data/Catalogue"
// gives "Data/Catalogue/Players.json". The same paths later head the error lines, which is how a
// message names its file.
CatalogueFiles::CatalogueFiles(std::string_view f) : folder(f) {
  auto at = [&](const char* name) { return folder + "/" + name; };
  players = at("Players.json");
  jerseys = at("Jerseys.json");
  pants = at("Pants.json");
  boots = at("Boots.json");
  emblems = at("Emblems.json");
  emblemVariants = at("EmblemVariants.json");
  accessorySets = at("AccessorySets.json");
  basketballs = at("Basketballs.json");
  kits = at("Kits.json");
  bodyTypeSettings = at("BodyTypeSettings.json");
  courts = at("Courts.json");
  packs = at("Packs.json");
  bundles = at("Bundles.json");
  bundleGroups = at("BundleGroups.json");
  tournaments = at("Tournaments.json");
  seasonPasses = at("SeasonPasses.json");
  seasonPassRewards = at("SeasonPassRewards.json");
  championships = at("Championships.json");
  championshipStages = at("ChampionshipStages.json");
  mapLocations = at("MapLocations.json");
  bowls = at("Bowls.json");
  settings = at("Catalogue.json");
  miniGameRewardSettings = at("MiniGameRewardSettings.json");
  xpLevels = at("XPLevels.csv");
  itemUpgrades = at("ItemUpgrades.csv");
  // Load does not read this one; the validator opens it to compare the table with ratings it
  // computes itself.
  playerRatings = at("PlayerRatings.csv");
}

namespace {

// The catalogue's own settings: the purchase currencies and the shoot-out reward bundles.
struct CatalogueSettings {
  ::slamvik::ItemPurchaseSettings ItemPurchaseSettings;
  // Bundle ids as authored. Load resolves them into the collection and also hands this raw list to
  // the validator.
  std::vector<int> MiniGameRewardBundles;
  // 0 names no set, and the validator accepts it without a lookup.
  int FreeMiniGameRewardSet = 0;
  int GoldenMiniGameRewardSet = 0;
  // The basketball effect templates: layout paths, each layout named for its key.
  std::vector<std::string> BasketballEffects;

  static constexpr auto JsonFields() {
    using engine::JsonField;
    return std::tuple{JsonField{"ItemPurchaseSettings", &CatalogueSettings::ItemPurchaseSettings},
                      JsonField{"MiniGameRewardBundles", &CatalogueSettings::MiniGameRewardBundles},
                      JsonField{"FreeMiniGameRewardSet", &CatalogueSettings::FreeMiniGameRewardSet},
                      JsonField{"GoldenMiniGameRewardSet", &CatalogueSettings::GoldenMiniGameRewardSet},
                      JsonField{"BasketballEffects", &CatalogueSettings::BasketballEffects}};
  }
};

// Tells at compile time whether a record type has an Id member, so that Records demands the key
// just for those types and still compiles for the rest.
template <class T, class = void>
struct HasId : std::false_type {};
// Naming T::Id is ill-formed for a type without that member; this specialisation then drops out
// and the false one above is used.
template <class T>
struct HasId<T, std::void_t<decltype(T::Id)>> : std::true_type {};

// Turns content files into records and reports what it cannot read. Records and Record both go
// through Document, which goes through Text. It keeps a reference to the caller's error vector, so
// the vector must outlive it.
class Reader {
 public:
  explicit Reader(std::vector<std::string>& errors) : errors_(errors) {}

  // The records of one JSON file holding an array of them. A missing optional file is empty.
  template <class T>
  std::vector<std::shared_ptr<T>> Records(const std::string& path, const char* kind, bool required) {
    std::vector<std::shared_ptr<T>> out;
    auto doc = Document(path, kind, required);
    // No message is needed here: Text or Document has already reported whatever deserves one, and
    // a missing optional file is silent.
    if (!doc) return out;
    if (!doc->is_array()) {
      errors_.push_back(path + ": must hold an array of " + kind + " records");
      return out;
    }
    for (size_t i = 0; i < doc->size(); ++i) {
      const auto& element = (*doc)[i];
      // Positions count from 1, so the first element of the array is reported as "#1". The Id is
      // added to this text once it is known to be present.
      std::string where = path + ", " + kind + " #" + std::to_string(i + 1);
      if (!element.is_object()) {
        errors_.push_back(where + ": not a record");
        continue;
      }
      auto record = std::make_shared<T>();
      engine::JsonReadReport report;
      // The result is judged by the report below, not by the return value, because the message has
      // to name the fields at fault.
      engine::ReadJsonInto(engine::DumpJson(element), *record, &report);
      if constexpr (HasId<T>::value) {
        if (!report.Has("Id")) {
          errors_.push_back(where + ": has no Id");
          continue;
        }
        where += " (Id " + std::to_string(record->Id) + ")";
      }
      // One line per wrong field, then the whole record is dropped, so a half-read record never
      // enters the list.
      if (!report.invalid.empty()) {
        for (const auto& key : report.invalid) errors_.push_back(where + ": field '" + key + "' has the wrong type");
        continue;
      }
      out.push_back(std::move(record));
    }
    return out;
  }

  // Reads a file that holds a single record. False means either a missing file, which is not
  // reported, or a fault, which is.
  template <class T>
  bool Record(const std::string& path, const char* kind, T& record) {
    auto doc = Document(path, kind, false);
    if (!doc) return false;
    engine::JsonReadReport report;
    if (!engine::ReadJsonInto(engine::DumpJson(*doc), record, &report)) {
      if (!report.parsed) errors_.push_back(path + ": must hold one " + kind + " record");
      for (const auto& key : report.invalid) errors_.push_back(path + ": field '" + key + "' has the wrong type");
      return false;
    }
    return true;
  }

  std::optional<std::string> Text(const std::string& path, const char* kind, bool required) {
    auto text = Resources::LoadText(path);
    if (!text && required) errors_.push_back(path + ": missing (the catalogue needs its " + kind + ")");
    return text;
  }

 private:
  // A missing file is reported only when required, but a file that exists and does not parse is
  // reported in both cases.
  std::optional<engine::JsonValue> Document(const std::string& path, const char* kind, bool required) {
    auto text = Text(path, kind, required);
    if (!text) return std::nullopt;
    std::string error;
    auto doc = engine::ParseJson(*text, &error);
    if (!doc) errors_.push_back(path + ": not readable JSON: " + error);
    return doc;
  }

  std::vector<std::string>& errors_;
};

// Every id a record names is turned into the record; ids that do not exist stay unresolved
// and the validator reports them.
void Link(ItemCollection& c) {
  // In these pairs the capitalised field is the authored id and the lower-case one the record it
  // leads to.
  for (auto& p : c.Players) p->jersey = c.GetJersey(p->Jersey);
  for (auto& j : c.Jerseys) j->emblem = c.GetEmblem(j->Emblem);
  for (auto& k : c.Kits) {
    for (auto& v : k->Variants) {
      v.jersey = c.GetJersey(v.Jersey);
      v.pants = c.GetPants(v.Pants);
      v.boots = c.GetBoots(v.Boots);
    }
  }
  for (auto& g : c.BundleGroups) {
    // Unknown ids are skipped, so this list can be shorter than BundleIds and positions in the two
    // need not match. Ids 4, 9, 5 with no bundle 9 give two bundles.
    g->Bundles.clear();
    for (int id : g->BundleIds)
      if (auto b = c.GetBundle(id)) g->Bundles.push_back(b);
  }
  for (auto& t : c.Tournaments) t->rewardBundle = c.GetBundle(t->rewardBundleId);
  for (auto& ch : c.Championships) {
    ch->Stages.clear();
    for (int id : ch->StageIds)
      if (auto s = ItemCollection::FindById(c.ChampionshipStages, id)) ch->Stages.push_back(s);
  }
}

// The shoot-out's redraw tables. A table with a fault stays at its defaults (every redraw a
// common, empty reward) so a draw never reads past its rows.
void ReadRewardSettings(Reader& read, const std::string& path, ItemCollection& c, std::vector<std::string>& errors) {
  MiniGameRewardSettingsFile file;
  // Both tables are reset before the file is read, so a missing or faulty file leaves defaults and
  // not the tables of an earlier load.
  c.freeRewardSettings = {};
  c.goldenRewardSettings = {};
  if (!read.Record(path, "shoot-out reward settings", file)) return;
  // Each table is judged separately: a fault in Free does not keep Golden from being taken. Inside
  // this lambda "read" is the table, hiding the Reader of that name.
  auto take = [&](const MiniGameRewardSettings& read, MiniGameRewardSettings& slot, const char* name) {
    auto problems = read.Check(path + ": " + name);
    if (problems.empty())
      slot = read;
    else
      errors.insert(errors.end(), problems.begin(), problems.end());
  };
  take(file.Free, c.freeRewardSettings, "Free");
  take(file.Golden, c.goldenRewardSettings, "Golden");
}

// A layout that cannot be built is left out and reported; the ball then draws without it.
void ReadBasketballEffects(const std::vector<std::string>& paths, const std::string& file, ItemCollection& c,
                           std::vector<std::string>& errors) {
  c.particleEffectCollection.clear();
  for (const std::string& path : paths) {
    if (auto effect = ui::UiLayout::Load(path)) {
      c.particleEffectCollection.push_back(std::move(effect));
      continue;
    }
    // The loader's error list is collected at once, before the next path is loaded.
    std::string why;
    for (const std::string& e : ui::UiLayout::lastErrors()) why += "; " + e;
    errors.push_back(file + ": basketball effect \"" + path + "\" cannot be loaded" + why);
  }
}
}  // namespace

std::vector<std::string> CatalogueLoader::Load(std::string_view folder, ItemCollection& c) {
  std::vector<std::string> errors;
  CatalogueFiles files(folder);
  Reader read(errors);

  // The last argument says whether a missing file is an error; with false, absence simply gives an
  // empty list.
  c.Players = read.Records<Player>(files.players, "player", true);
  c.Jerseys = read.Records<Jersey>(files.jerseys, "jersey", true);
  c.Pants = read.Records<Pants>(files.pants, "pants", true);
  c.Boots = read.Records<Boots>(files.boots, "boots", true);
  c.Emblems = read.Records<Emblem>(files.emblems, "emblem", true);
  c.EmblemVariants = read.Records<EmblemVariant>(files.emblemVariants, "emblem variant", false);
  c.AccessorySets = read.Records<AccessorySet>(files.accessorySets, "accessory set", false);
  c.Basketballs = read.Records<Basketball>(files.basketballs, "basketball", true);
  c.Kits = read.Records<Kit>(files.kits, "kit", false);
  c.BodyTypeSettings = read.Records<BodyTypeSettings>(files.bodyTypeSettings, "body type", true);
  c.Levels = read.Records<Level>(files.courts, "court", true);
  for (auto& court : c.Levels) court->name = court->ShortCode;
  c.Packs = read.Records<Pack>(files.packs, "pack", true);
  c.Bundles = read.Records<Bundle>(files.bundles, "bundle", false);
  c.BundleGroups = read.Records<BundleGroup>(files.bundleGroups, "bundle group", false);
  c.Tournaments = read.Records<Tournament>(files.tournaments, "tournament", false);
  c.SeasonPasses = read.Records<SeasonPass>(files.seasonPasses, "season pass", false);
  c.SeasonPassRewards = read.Records<SeasonPassRewards>(files.seasonPassRewards, "season pass rewards", false);
  c.Championships = read.Records<ChampionshipMode::Championship>(files.championships, "championship", false);
  c.ChampionshipStages = read.Records<ChampionshipMode::Stage>(files.championshipStages, "championship stage", false);
  c.MapLocations = read.Records<ChampionshipMode::MapLocation>(files.mapLocations, "map location", false);
  c.Bowls = read.Records<ChampionshipMode::Bowl>(files.bowls, "cup", false);

  CatalogueSettings settings;
  // The result is not needed: without the file the settings keep their defaults, which name no
  // bundles, no reward sets and no effects.
  read.Record(files.settings, "catalogue settings", settings);
  c.ItemPurchaseSettings = settings.ItemPurchaseSettings;
  ReadRewardSettings(read, files.miniGameRewardSettings, c, errors);
  ReadBasketballEffects(settings.BasketballEffects, files.settings, c, errors);

  // The texts are stored as well as parsed, because the validator goes through them again to find
  // rows the parser skipped.
  c.xpLevelsCSV = read.Text(files.xpLevels, "XP-level table", true);
  c.itemUpgradeDataCSV = read.Text(files.itemUpgrades, "upgrade table", true);
  c.XPLevels.clear();
  c.ItemUpradeDatas.clear();
  c.PopulateXPLevels();
  c.PopulateItemUpgradeData();

  // Must follow every Records call above; a list filled later would leave the ids pointing into it
  // unresolved.
  Link(c);
  c.MiniGameRewardBundles.clear();
  for (int id : settings.MiniGameRewardBundles)
    if (auto b = c.GetBundle(id)) c.MiniGameRewardBundles.push_back(b);
  c.freeMiniGameRewardSet = c.GetBundle(settings.FreeMiniGameRewardSet);
  c.goldenMiniGameRewardSet = c.GetBundle(settings.GoldenMiniGameRewardSet);
  c._currentChampionship.reset();

  // A court is playable only with its scene beside the match scene.
  for (const auto& court : c.Levels) RegisterCourtScene(*court);

  // The authored ids are passed, not the resolved bundles, since an unknown id has already
  // vanished from the resolved list and could no longer be reported.
  CatalogueReferences refs{settings.MiniGameRewardBundles, settings.FreeMiniGameRewardSet,
                           settings.GoldenMiniGameRewardSet};
  CatalogueValidator::Validate(c, files, refs, errors);
  return errors;
}

}  // namespace slamvik
