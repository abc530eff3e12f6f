#pragma once
// The sprite catalogue: every sprite sheet of the game, loaded once from
// "Art/SpriteSheets/<Sheet>" into name-keyed tables, one per kind of picture. Whatever draws a
// character, an item, a court, a flag or a pack asks here by name; a name that is not loaded
// gives nothing, and so does a missing sheet (it simply adds no sprites).
//
// One catalogue per run, kept across scene loads. The first one to wake becomes the instance
// and loads every sheet at once; a later copy (one that comes with a scene) destroys its object
// and loads nothing. The tables hold shared references to sprites owned by the sheet cache.
//
// Keys are compared exactly. Sheets are authored so that no two sprites of one table give the
// same key; when they do, the first one is kept and the clash is logged.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

// A name-keyed sprite table that can be searched with a string_view.
struct SpriteNameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using SpriteTable = std::unordered_map<std::string, std::shared_ptr<Sprite>, SpriteNameHash, std::equal_to<>>;

class SpriteManager final : public SingleInstance<SpriteManager, InstanceKind::Service> {
 public:
  // Where every sheet lives, and the flag shown for a country that has none.
  static constexpr std::string_view SheetRoot = "Art/SpriteSheets/";
  static constexpr std::string_view DefaultFlag = "united-states-of-america";
  static constexpr std::string_view PileSheet = "Currency";
  static constexpr int PileCount = 6;

  using SpritesLoadedEvent = Event<>;
  // Raised once at the end of LoadAllSprites.
  static inline SpritesLoadedEvent OnSpritesLoaded;

  // Current() makes the object "(singleton) SpriteManager" when there is no catalogue; it
  // loads its sheets as it is created.
  static std::string InstanceObjectName() { return "(singleton) SpriteManager"; }

  void Awake() override;

  // Players<n>, Characters and Tails, Outlines<n>, Jerseys, Headwear, then the sheets keyed by
  // full sprite name; then sets `loaded` and raises OnSpritesLoaded.
  void LoadAllSprites();

  // Sheet loaders. Each clears its table first; sheet names are relative to SheetRoot.
  // Sheets name1, name2, ... up to the first that yields no sprite; keys are sprite names.
  void LoadMultipleSpritesheet(std::string_view name, SpriteTable& table);
  // Key: the name before the first delimiter, unless that part reads as a 32-bit decimal
  // integer, in which case the whole name ("Body_1" -> "Body", "12_happy" -> "12_happy").
  void LoadCharacterSpritesheet(const std::vector<std::string>& names, SpriteTable& table, char delimiter);
  // Key: the name before the first delimiter (the whole name when there is none).
  void LoadSpritesheet(std::string_view name, SpriteTable& table, char delimiter);
  // Key: the sprite's name.
  void LoadSpritesheet(std::string_view name, SpriteTable& table);
  // Key: "Emblems-" + the sprite's name.
  void LoadBadgeSpritesheet(std::string_view name, SpriteTable& table);
  // Sheets name_3, name_4, ... up to the first that yields no sprite; key: n + "_" + sprite name.
  void LoadSpritesheetsIndexed(std::string_view name, SpriteTable& table);
  // The coin piles "Coins0".."Coins5" and the cash (gem) piles "Cash0".."Cash5" of the
  // "Currency" sheet into coinSprites and gemSprites.
  void LoadPileSprites();
  // testingOutlineSpritesheet into CharacterOutlineSprites, by full name.
  void ReloadOutlineSpritesheet();

  // Lookups by name: nothing for a name that is not in the table (the empty name included).
  std::shared_ptr<Sprite> GetMenuGameplaySprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetPlayerSprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetCharacterHandsSprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetHeadwearSprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetPlayerOutlineSprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetCharacterSprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetCharacterOutlineSprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetJerseySprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetPantsSprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetBootsSprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetBasketballSprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetTeamEmblemSprite(std::string_view spriteName) const;
  // The same table as GetTeamEmblemSprite.
  std::shared_ptr<Sprite> GetEmblemVariantSprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetLevelSprite(std::string_view spriteName) const;
  // "<Model>_Hoop", "_Backboard", "_Support" of each basket model ("Baskets").
  std::shared_ptr<Sprite> GetBasketSprite(std::string_view spriteName) const;
  // The on-screen match buttons ("MatchControls").
  std::shared_ptr<Sprite> GetMatchControlSprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetFlagSprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetLevelEmblemSprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetTournamentEmblemSprite(std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetPackSprite(std::string_view spriteName) const;
  // Tables nothing fills: always nothing for now.
  std::shared_ptr<Sprite> GetChampionshipSprite(std::string_view name) const;
  std::shared_ptr<Sprite> GetEmblemSprite(std::string_view name) const;
  std::shared_ptr<Sprite> GetBowlSprite(std::string_view name) const;

  // A uniformly drawn flag (one draw of the app's generator); nothing when no flag is loaded.
  std::shared_ptr<Sprite> GetFlagSprite() const;
  // Nothing for an empty country; the country's flag; else the default flag (or nothing when
  // that is not loaded either).
  std::shared_ptr<Sprite> GetUserFlagSprite(std::string_view userCountry) const;
  // A pile picture by amount: 5 above 1000, 4 above 500, 3 above 250, 2 above 50, 1 above 1,
  // else 0, from gemSprites or coinSprites. Nothing when that pile is not authored.
  std::shared_ptr<Sprite> GetCoinGemSprite(int amount, bool gems) const;

  SpriteTable MenuGameplaySprites;
  SpriteTable PlayerSprites;
  SpriteTable HeadwearSprites;
  SpriteTable PlayerOutlineSprites;
  SpriteTable CharacterSprites;
  SpriteTable CharacterOutlineSprites;
  SpriteTable CharacterHandSprites;
  SpriteTable JerseySprites;
  SpriteTable PantsSprites;
  SpriteTable BootSprites;
  SpriteTable TeamEmblemSprites;
  SpriteTable LevelSprites;
  SpriteTable BasketSprites;
  SpriteTable MatchControlSprites;
  SpriteTable FlagSprites;
  SpriteTable PackSprites;
  SpriteTable LevelEmblemSprites;
  SpriteTable BasketballSprites;
  SpriteTable TournamentEmblemSprites;
  SpriteTable championshipSprites;
  SpriteTable emblemSprites;
  std::string testingOutlineSpritesheet = "Character_Outlines";
  // Authored pile pictures, smallest first (indices 0 to 5).
  std::vector<std::shared_ptr<Sprite>> coinSprites;
  std::vector<std::shared_ptr<Sprite>> gemSprites;
  bool loaded = false;

 private:
  // Every sprite of one sheet (relative to SheetRoot); empty when the sheet is missing.
  static std::vector<std::shared_ptr<Sprite>> LoadSheet(std::string_view name);
  void Add(SpriteTable& table, std::string key, std::shared_ptr<Sprite> sprite, std::string_view sheet) const;
};

}  // namespace slamvik
