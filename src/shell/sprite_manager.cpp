/*
 * Loads the sprite sheets into tables keyed by sprite name, or by a part of it, and answers
 * lookups by key. Awake claims the instance slot and then fills the tables in one pass, with
 * listeners told only after the last sheet. The sheet loaders clear their table, work out a key
 * for each sprite and pass it to Add, which settles clashes. A name that is not in a table gives
 * null, so callers must be ready for it. Coin and gem piles are kept in vectors instead and picked
 * by amount.
 */
#include "src/shell/sprite_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/culture/number_format.h"
#include "engine/render/sprite_sheet.h"

namespace slamvik {

namespace {
// Uses find rather than indexing, so an unknown name adds no empty entry to the table.
std::shared_ptr<Sprite> Lookup(const SpriteTable& table, std::string_view name) {
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second;
}

// "12_happy" cut at '_' gives "12"; a name without the delimiter comes back whole. The result is a
// view into the name and must not outlive it.
std::string_view BeforeFirst(std::string_view name, char delimiter) {
  size_t at = name.find(delimiter);
  return at == std::string_view::npos ? name : name.substr(0, at);
}
}  // namespace

void SpriteManager::Awake() {
  // A later copy stops here, so it loads no sheets for an object that is being destroyed.
  if (!ClaimInstance()) return;
  LoadAllSprites();
}

void SpriteManager::LoadAllSprites() {
  LoadMultipleSpritesheet("Players", PlayerSprites);
  LoadCharacterSpritesheet({"Characters", "Tails"}, CharacterSprites, '_');
  LoadMultipleSpritesheet("Outlines", PlayerOutlineSprites);
  // With a delimiter the key is the part of the name before it; without one, as for Boots, it is
  // the whole name.
  LoadSpritesheet("Jerseys", JerseySprites, '_');
  LoadSpritesheet("Headwear", HeadwearSprites, '_');
  LoadSpritesheet("Boots", BootSprites);
  LoadSpritesheet("Basketballs", BasketballSprites);
  LoadSpritesheet("Pants", PantsSprites);
  LoadSpritesheet("Levels", LevelSprites);
  LoadSpritesheet("Flags", FlagSprites);
  LoadSpritesheet("CharacterHands", CharacterHandSprites);
  LoadSpritesheet("LevelEmblems", LevelEmblemSprites);
  LoadSpritesheet("Baskets", BasketSprites);
  LoadSpritesheet("MatchControls", MatchControlSprites);
  LoadSpritesheet("Emblems", TeamEmblemSprites);
  LoadSpritesheet("Packs", PackSprites);
  LoadSpritesheet("Tournaments", TournamentEmblemSprites);
  LoadPileSprites();
  // Set before the event is raised, so a listener that checks it already sees true.
  loaded = true;
  if (!OnSpritesLoaded.empty()) OnSpritesLoaded.Raise();
}

std::vector<std::shared_ptr<Sprite>> SpriteManager::LoadSheet(std::string_view name) {
  return SpriteSheets::LoadAll(std::string(SheetRoot) + std::string(name));
}

void SpriteManager::Add(SpriteTable& table, std::string key, std::shared_ptr<Sprite> sprite,
                        std::string_view sheet) const {
  // emplace leaves an existing entry alone, which is how the first sprite wins. The sprite is
  // copied in, not moved, because the message still needs its name; the key is read from the
  // entry, as the argument may have been moved from.
  auto [it, added] = table.emplace(std::move(key), sprite);
  if (!added)
    Log::Error("Sprite sheet '" + std::string(sheet) + "': sprite '" + sprite->name() + "' gives the key '" +
               it->first + "' that '" + it->second->name() + "' already has; the first is kept");
}

void SpriteManager::LoadPileSprites() {
  // Needed only while the piles are picked out; the vectors share ownership of the sprites they
  // take from it.
  SpriteTable currency;
  LoadSpritesheet(PileSheet, currency);
  auto piles = [&currency](std::string_view prefix, std::vector<std::shared_ptr<Sprite>>& out) {
    out.clear();
    // "Coins" looks up "Coins0", "Coins1" and so on. Each vector ends up with exactly PileCount
    // entries, so an index always means the same pile size.
    for (int i = 0; i < PileCount; ++i) {
      auto it = currency.find(std::string(prefix) + std::to_string(i));
      // A missing pile leaves a hole, so the larger ones keep their amounts.
      out.push_back(it != currency.end() ? it->second : nullptr);
    }
  };
  piles("Coins", coinSprites);
  piles("Cash", gemSprites);
}

// Reads "Players1", "Players2" and so on until a sheet comes back empty. A gap ends the loading:
// with sheets 1 and 3 present, only 1 is read.
void SpriteManager::LoadMultipleSpritesheet(std::string_view name, SpriteTable& table) {
  table.clear();
  for (int n = 1;; ++n) {
    std::string sheet = std::string(name) + std::to_string(n);
    auto sprites = LoadSheet(sheet);
    if (sprites.empty()) break;
    for (auto& s : sprites) Add(table, s->name(), s, sheet);
  }
}

void SpriteManager::LoadCharacterSpritesheet(const std::vector<std::string>& names, SpriteTable& table,
                                             char delimiter) {
  // Cleared once, before the loop, so that all the sheets share the table. Where two sheets give
  // the same key, the sheet listed first wins.
  table.clear();
  for (const std::string& sheet : names) {
    for (auto& s : LoadSheet(sheet)) {
      std::string_view head = BeforeFirst(s->name(), delimiter);
      // Numbered sprites ("12_happy") keep their whole name, or all of one number would clash.
      std::string key = Culture::ParseInt(head) ? s->name() : std::string(head);
      Add(table, std::move(key), s, sheet);
    }
  }
}

// Names that differ only after the delimiter give the same key: of "a_1" and "a_2", the first is
// stored under "a" and the second is logged by Add.
void SpriteManager::LoadSpritesheet(std::string_view name, SpriteTable& table, char delimiter) {
  table.clear();
  for (auto& s : LoadSheet(name)) Add(table, std::string(BeforeFirst(s->name(), delimiter)), s, name);
}

void SpriteManager::LoadSpritesheet(std::string_view name, SpriteTable& table) {
  table.clear();
  for (auto& s : LoadSheet(name)) Add(table, s->name(), s, name);
}

// A sprite named "7" is stored as "Emblems-7", so lookups need the prefix too.
void SpriteManager::LoadBadgeSpritesheet(std::string_view name, SpriteTable& table) {
  table.clear();
  for (auto& s : LoadSheet(name)) Add(table, "Emblems-" + s->name(), s, name);
}

void SpriteManager::LoadSpritesheetsIndexed(std::string_view name, SpriteTable& table) {
  table.clear();
  // Numbering starts at 3 and stops at the first empty sheet. The number goes in front of the
  // sprite's name, so "a" from sheet 3 becomes "3_a" and does not clash with "a" from sheet 4.
  for (int n = 3;; ++n) {
    std::string sheet = std::string(name) + "_" + std::to_string(n);
    auto sprites = LoadSheet(sheet);
    if (sprites.empty()) break;
    for (auto& s : sprites) Add(table, std::to_string(n) + "_" + s->name(), s, sheet);
  }
}

// Refills only the character outline table, which LoadAllSprites leaves alone.
void SpriteManager::ReloadOutlineSpritesheet() { LoadSpritesheet(testingOutlineSpritesheet, CharacterOutlineSprites); }

std::shared_ptr<Sprite> SpriteManager::GetMenuGameplaySprite(std::string_view n) const {
  return Lookup(MenuGameplaySprites, n);
}
std::shared_ptr<Sprite> SpriteManager::GetPlayerSprite(std::string_view n) const { return Lookup(PlayerSprites, n); }
std::shared_ptr<Sprite> SpriteManager::GetCharacterHandsSprite(std::string_view n) const {
  return Lookup(CharacterHandSprites, n);
}
std::shared_ptr<Sprite> SpriteManager::GetHeadwearSprite(std::string_view n) const {
  return Lookup(HeadwearSprites, n);
}
std::shared_ptr<Sprite> SpriteManager::GetPlayerOutlineSprite(std::string_view n) const {
  return Lookup(PlayerOutlineSprites, n);
}
std::shared_ptr<Sprite> SpriteManager::GetCharacterSprite(std::string_view n) const {
  return Lookup(CharacterSprites, n);
}
std::shared_ptr<Sprite> SpriteManager::GetCharacterOutlineSprite(std::string_view n) const {
  return Lookup(CharacterOutlineSprites, n);
}
std::shared_ptr<Sprite> SpriteManager::GetJerseySprite(std::string_view n) const { return Lookup(JerseySprites, n); }
std::shared_ptr<Sprite> SpriteManager::GetPantsSprite(std::string_view n) const { return Lookup(PantsSprites, n); }
std::shared_ptr<Sprite> SpriteManager::GetBootsSprite(std::string_view n) const { return Lookup(BootSprites, n); }
std::shared_ptr<Sprite> SpriteManager::GetBasketballSprite(std::string_view n) const {
  return Lookup(BasketballSprites, n);
}
std::shared_ptr<Sprite> SpriteManager::GetTeamEmblemSprite(std::string_view n) const {
  return Lookup(TeamEmblemSprites, n);
}
// Shares the table of GetTeamEmblemSprite, so a variant is found only under its own sprite name.
std::shared_ptr<Sprite> SpriteManager::GetEmblemVariantSprite(std::string_view n) const {
  return Lookup(TeamEmblemSprites, n);
}
std::shared_ptr<Sprite> SpriteManager::GetLevelSprite(std::string_view n) const { return Lookup(LevelSprites, n); }
std::shared_ptr<Sprite> SpriteManager::GetBasketSprite(std::string_view n) const { return Lookup(BasketSprites, n); }
std::shared_ptr<Sprite> SpriteManager::GetMatchControlSprite(std::string_view n) const {
  return Lookup(MatchControlSprites, n);
}
std::shared_ptr<Sprite> SpriteManager::GetFlagSprite(std::string_view n) const { return Lookup(FlagSprites, n); }
std::shared_ptr<Sprite> SpriteManager::GetLevelEmblemSprite(std::string_view n) const {
  return Lookup(LevelEmblemSprites, n);
}
std::shared_ptr<Sprite> SpriteManager::GetTournamentEmblemSprite(std::string_view n) const {
  return Lookup(TournamentEmblemSprites, n);
}
std::shared_ptr<Sprite> SpriteManager::GetPackSprite(std::string_view n) const { return Lookup(PackSprites, n); }
std::shared_ptr<Sprite> SpriteManager::GetChampionshipSprite(std::string_view n) const {
  return Lookup(championshipSprites, n);
}
std::shared_ptr<Sprite> SpriteManager::GetEmblemSprite(std::string_view n) const { return Lookup(emblemSprites, n); }
std::shared_ptr<Sprite> SpriteManager::GetBowlSprite(std::string_view) const { return nullptr; }

std::shared_ptr<Sprite> SpriteManager::GetFlagSprite() const {
  if (FlagSprites.empty()) return nullptr;  // not even the default flag is loaded
  // Sorted, so a seeded run draws the same flag whatever the table's hash order.
  std::vector<std::string_view> keys;
  keys.reserve(FlagSprites.size());
  // The views point at the table's own keys, which stay valid because the table is not changed
  // here.
  for (const auto& [key, sprite] : FlagSprites) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return Lookup(FlagSprites, keys[static_cast<size_t>(Random::Range(0, static_cast<int>(keys.size())))]);
}

// An unknown country falls back to the default flag, but an empty one gives null with no fallback.
// The result is also null when the default flag itself is not loaded.
std::shared_ptr<Sprite> SpriteManager::GetUserFlagSprite(std::string_view userCountry) const {
  if (userCountry.empty()) return nullptr;
  if (auto flag = Lookup(FlagSprites, userCountry)) return flag;
  return Lookup(FlagSprites, DefaultFlag);
}

std::shared_ptr<Sprite> SpriteManager::GetCoinGemSprite(int amount, bool gems) const {
  // The limits are strict and tested from the largest down: 1001 gives 5, 1000 gives 4, 51 gives 2
  // and 50 gives 1, while 1, 0 and negative amounts give 0.
  size_t index = amount > 1000 ? 5 : amount > 500 ? 4 : amount > 250 ? 3 : amount > 50 ? 2 : amount > 1 ? 1 : 0;
  const auto& piles = gems ? gemSprites : coinSprites;
  // The bounds test covers a call before the piles are loaded, when the vectors are empty. A pile
  // missing from the sheet gives null as well.
  return index < piles.size() ? piles[index] : nullptr;
}

}  // namespace slamvik
