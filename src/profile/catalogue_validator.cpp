/*
 * Checks a loaded catalogue and appends an error line for what it finds wrong, leaving the
 * collection as it was. Run goes through the sections in turn; each reads the collection directly,
 * words its place with Label and reports through Fail, which stops nothing, so one record can earn
 * several lines. Ids must already be linked to records, because the kit and tournament checks look
 * at the linked pointers. Ids from the settings record arrive separately in the references. The
 * ratings table is the one catalogue file opened here; the rest comes from memory.
 */
#include "src/profile/catalogue_validator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/render/sprite_sheet.h"
#include "src/match/match_scenes.h"
#include "src/profile/catalogue_loader.h"
#include "src/profile/catalogue_look_ranges.h"
#include "src/profile/item_collection.h"
#include "src/profile/player_ratings_table.h"
#include "src/profile/user_player.h"
#include "src/shell/csv_int_table.h"
#include "src/shell/sprite_manager.h"

namespace slamvik {

namespace {

// The cast to unsigned char matters: std::tolower is undefined for a negative value other than
// EOF, which a plain char can hold for non-ASCII text.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "6", "6.4" or "6.11": whole feet, then optionally a point and 0 to 11 inches.
bool IsHeight(std::string_view h) {
  // Without a point, find gives npos and substr(0, npos) takes the whole text as feet.
  size_t dot = h.find('.');
  auto digits = [](std::string_view s) {
    return !s.empty() && s.size() <= 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(h.substr(0, dot))) return false;
  if (dot == std::string_view::npos) return true;
  std::string_view inches = h.substr(dot + 1);
  // The number after the point is inches, not a fraction: "6.11" passes and "6.12" does not. "6."
  // fails because no digits follow. Digits runs first and allows at most two characters, so stoi
  // can neither throw nor overflow.
  return digits(inches) && std::stoi(std::string(inches)) <= 11;
}

// Lives for one Validate call and holds references only, so the collection, the paths and the
// error vector must outlast it.
class Validation {
 public:
  Validation(const ItemCollection& c, const CatalogueFiles& f, std::vector<std::string>& errors)
      : c_(c), f_(f), errors_(errors) {}

  // The order here is just the order of the error lines; no section relies on the result of an
  // earlier one.
  void Run(const CatalogueReferences& refs) {
    Items();
    BodyTypes();
    Starters();
    Courts();
    Packs();
    Tables();
    Rewards(refs);
    Championships();
    Ratings();
  }

 private:
  void Fail(const std::string& where, const std::string& what) { errors_.push_back(where + ": " + what); }

  // Builds the place part of a message, such as "Data/Catalogue/Jerseys.json, jersey 12" with the
  // ShortCode in quotes after it. The ShortCode is added at compile time for types derived from
  // Item, so records without that member can use Label too.
  template <class T>
  static std::string Label(const std::string& file, const char* kind, const T& record) {
    std::string label = file + ", " + kind + " " + std::to_string(record.Id);
    if constexpr (std::is_base_of_v<Item, T>) label += " \"" + record.ShortCode + "\"";
    return label;
  }

  // The first holder of an id passes and each later one is reported, so three records sharing an
  // id give two lines. Ids start at 1 because several references use 0 for "none", such as a
  // jersey's emblem.
  template <class T>
  void UniqueIds(const std::vector<std::shared_ptr<T>>& records, const std::string& file, const char* kind) {
    std::set<int> seen;
    for (const auto& r : records) {
      if (r->Id <= 0) Fail(Label(file, kind, *r), "ids must be above 0");
      if (!seen.insert(r->Id).second) Fail(Label(file, kind, *r), "repeats the id of an earlier " + std::string(kind));
    }
  }

  // Both ends are included. The range is passed by value so that a caller can write {1, 3} in
  // place, or build the limits from another field of the record.
  void InRange(const std::string& where, const char* field, int value, LookRanges::Range range) {
    if (!range.Contains(value))
      Fail(where, std::string(field) + " " + std::to_string(value) + " is outside " + std::to_string(range.min) + ".." +
                      std::to_string(range.max));
  }

  // Plain green, 0x00FF00, is refused because its first digit is 0, while 0xF2C9A0 passes. The
  // message prints the value in decimal, as JSON holds it.
  void Colour(const std::string& where, const char* field, int value) {
    if (!LookRanges::IsColourNumber(value))
      Fail(where, std::string(field) + " " + std::to_string(value) +
                      " is not a colour number (six hexadecimal digits, the first not 0, or 1 for white)");
  }

  // Pairs each field's name with a pointer to the member, so one loop can check and report them
  // all. A colour left out of a caller's list is not checked.
  template <class T>
  void Colours(const std::string& where, const T& record,
               std::initializer_list<std::pair<const char*, int T::*>> fields) {
    for (const auto& [name, member] : fields) Colour(where, name, record.*member);
  }

  // The checks shared by all eight item kinds; what is special to a kind is checked in its own
  // method.
  void ItemBase(const std::string& where, const Item& item) {
    if (item.ShortCode.empty()) Fail(where, "has no ShortCode");
    InRange(where, "Rarity", item.Rarity, {1, 3});
    InRange(where, "Exclusivity", item.Exclusivity, {0, 4});
    InRange(where, "StarterItem", item.StarterItem, LookRanges::Flag);
    Colour(where, "CardColor", item.CardColor);
    if (item.UnlockCost < 0) Fail(where, "UnlockCost is below 0");
    // KitId counts only when KitItem is set; otherwise its value is ignored. KitRecord checks the
    // opposite direction, from the kit to its parts.
    if (item.KitItem && !c_.GetKit(item.KitId))
      Fail(where, "names kit " + std::to_string(item.KitId) + ", which does not exist");
  }

  // Calls f(records, file, kind) for every item kind.
  template <class F>
  void EachItemKind(F&& f) {
    // The lists have different element types, so f must be a generic lambda. The kind texts are
    // more than labels: Starters compares them to decide which kinds to skip.
    f(c_.Players, f_.players, "player");
    f(c_.Jerseys, f_.jerseys, "jersey");
    f(c_.Pants, f_.pants, "pants");
    f(c_.Boots, f_.boots, "boots");
    f(c_.Emblems, f_.emblems, "emblem");
    f(c_.AccessorySets, f_.accessorySets, "accessory set");
    f(c_.Basketballs, f_.basketballs, "basketball");
    f(c_.Kits, f_.kits, "kit");
  }

  void Items() {
    EachItemKind([&](const auto& records, const std::string& file, const char* kind) {
      UniqueIds(records, file, kind);
      for (const auto& r : records) ItemBase(Label(file, kind, *r), *r);
    });
    // Emblem variants are not one of the kinds EachItemKind visits, so their ids are checked
    // separately.
    UniqueIds(c_.EmblemVariants, f_.emblemVariants, "emblem variant");
    for (const auto& p : c_.Players) PlayerRecord(*p);
    for (const auto& j : c_.Jerseys) JerseyRecord(*j);
    for (const auto& p : c_.Pants) PantsRecord(*p);
    for (const auto& b : c_.Boots) BootsRecord(*b);
    for (const auto& e : c_.Emblems)
      InRange(Label(f_.emblems, "emblem", *e), "VariantCount", e->VariantCount, LookRanges::EmblemVariants);
    for (const auto& v : c_.EmblemVariants) {
      std::string where = Label(f_.emblemVariants, "emblem variant", *v);
      // The upper limit comes from the emblem itself: with VariantCount 2, variants 1 and 2 pass.
      // With VariantCount 0 the range is 1..0, which contains nothing, so any variant of that
      // emblem is reported.
      auto emblem = c_.GetEmblem(v->EmblemId);
      if (!emblem)
        Fail(where, "names emblem " + std::to_string(v->EmblemId) + ", which does not exist");
      else
        InRange(where, "Variant", v->Variant, {1, emblem->VariantCount});
    }
    for (const auto& a : c_.AccessorySets) AccessoryRecord(*a);
    for (const auto& b : c_.Basketballs) {
      std::string where = Label(f_.basketballs, "basketball", *b);
      InRange(where, "SpriteIndex", b->SpriteIndex, LookRanges::BallSpriteIndex);
      if (b->ReleaseCoinsOnDunk < 0) Fail(where, "ReleaseCoinsOnDunk is below 0");
    }
    for (const auto& k : c_.Kits) KitRecord(*k);
  }

  void PlayerRecord(const Player& p) {
    namespace R = LookRanges;
    std::string where = Label(f_.players, "player", p);
    // Written as a negated condition so that a NaN, which fails every comparison, would be refused
    // as well.
    if (!(p.Scale > 0 && p.Scale <= 2)) Fail(where, "Scale must be above 0 and at most 2");
    if (!(p.HeadScale > 0 && p.HeadScale <= 2)) Fail(where, "HeadScale must be above 0 and at most 2");
    if (!IsHeight(p.Height)) Fail(where, "Height \"" + p.Height + "\" is not feet and inches such as 6.4");
    if (p.Weight <= 0) Fail(where, "Weight must be above 0");
    InRange(where, "PlayerNumber", p.PlayerNumber, {0, 99});
    // Two separate fields share this range. BodyType_ is the one BodyTypes uses to work out which
    // rig settings must exist.
    InRange(where, "PlayerBodyType", p.PlayerBodyType, R::BodyType);
    InRange(where, "BodyType_", static_cast<int>(p.BodyType_), R::BodyType);
    InRange(where, "Face", p.Face, R::Face);
    if (std::find(R::SkinTones.begin(), R::SkinTones.end(), p.SkinTone) == R::SkinTones.end())
      Fail(where, "SkinTone " + std::to_string(p.SkinTone) + " is not one of the four skin tones");
    InRange(where, "Headwear", p.Headwear, R::Headwear);
    InRange(where, "ArmType", p.ArmType, R::ArmType);
    InRange(where, "LeftArmSleeve", p.LeftArmSleeve, R::ArmSleeve);
    InRange(where, "RightArmSleeve", p.RightArmSleeve, R::ArmSleeve);
    // The range is 0..0, so any other number is refused: a player's accessories are taken from the
    // accessory set. The leg accessories below follow the same rule.
    InRange(where, "LeftArmAccessory", p.LeftArmAccessory, R::PlayerArmAccessory);
    InRange(where, "RightArmAccessory", p.RightArmAccessory, R::PlayerArmAccessory);
    InRange(where, "LegType", p.LegType, R::LegType);
    InRange(where, "SockType", p.SockType, R::PlayerSockType);
    InRange(where, "LeftLegSleeve", p.LeftLegSleeve, R::LegSleeve);
    InRange(where, "RightLegSleeve", p.RightLegSleeve, R::LegSleeve);
    InRange(where, "LeftLegAccessory", p.LeftLegAccessory, R::PlayerLegAccessory);
    InRange(where, "RightLegAccessory", p.RightLegAccessory, R::PlayerLegAccessory);
    InRange(where, "TailType", p.TailType, R::TailType);
    InRange(where, "TailUseSkinTone", p.TailUseSkinTone, R::Flag);
    InRange(where, "Speed", p.Speed, R::Stat);
    InRange(where, "Jumping", p.Jumping, R::Stat);
    InRange(where, "Handling", p.Handling, R::Stat);
    InRange(where, "Shooting", p.Shooting, R::Stat);
    if (!c_.GetJersey(p.Jersey)) Fail(where, "names jersey " + std::to_string(p.Jersey) + ", which does not exist");
    // Stats within 0..99 are not enough, because the level 1 stats are computed from the player
    // and the catalogue's upgrade table. A player can pass each range above and still fall below 0
    // here, for instance after a change to that table alone.
    UserPlayer::Stats low = UserPlayer::StatsAtLevel(c_, p, 1, nullptr);
    if (low.Speed < 0 || low.Jumping < 0 || low.Handling < 0 || low.Shooting < 0)
      Fail(where, "its stats at training level 1 fall below 0 after the upgrade table's increases");
  }

  void JerseyRecord(const Jersey& j) {
    namespace R = LookRanges;
    std::string where = Label(f_.jerseys, "jersey", j);
    InRange(where, "Overlay", j.Overlay, R::JerseyOverlay);
    InRange(where, "Overlay2", j.Overlay2, R::JerseyOverlay2);
    // Sleeve, NeckLine and Hood must be 0, yet their colours are still checked below, so an unused
    // layer needs a valid colour number too; 1 will do.
    InRange(where, "Sleeve", j.Sleeve, R::JerseyAbsentLayer);
    InRange(where, "NeckLine", j.NeckLine, R::JerseyAbsentLayer);
    InRange(where, "Hood", j.Hood, R::JerseyAbsentLayer);
    InRange(where, "NeckRingType", j.NeckRingType, R::RingType);
    InRange(where, "ArmRingType", j.ArmRingType, R::RingType);
    InRange(where, "BadgeType", j.BadgeType, R::BadgeType);
    // 0 means the jersey carries no emblem, so it is not looked up.
    if (j.Emblem != 0 && !c_.GetEmblem(j.Emblem))
      Fail(where, "names emblem " + std::to_string(j.Emblem) + ", which does not exist");
    Colours(where, j,
            {{"ColorBase", &Jersey::ColorBase},
             {"ColorOverlay", &Jersey::ColorOverlay},
             {"ColorOverlay2", &Jersey::ColorOverlay2},
             {"ColorNeckline", &Jersey::ColorNeckline},
             {"ColorHood", &Jersey::ColorHood},
             {"ColorSleeve", &Jersey::ColorSleeve},
             {"ColorNeckInnerRing", &Jersey::ColorNeckInnerRing},
             {"ColorNeckOuterRing", &Jersey::ColorNeckOuterRing},
             {"ColorArmInnerRing", &Jersey::ColorArmInnerRing},
             {"ColorArmOuterRing", &Jersey::ColorArmOuterRing},
             {"ColorArm", &Jersey::ColorArm},
             {"ColorNumber", &Jersey::ColorNumber}});
  }

  void PantsRecord(const Pants& p) {
    std::string where = Label(f_.pants, "pants", p);
    // The range is 1..1, so a pair of pants cannot leave the belt out with 0.
    InRange(where, "Belt", p.Belt, LookRanges::Belt);
    InRange(where, "LegOverlay1", p.LegOverlay1, LookRanges::LegOverlay);
    Colours(where, p,
            {{"ColorBase", &Pants::ColorBase},
             {"ColorLegLower", &Pants::ColorLegLower},
             {"ColorLegTop", &Pants::ColorLegTop},
             {"ColorBeltLower", &Pants::ColorBeltLower},
             {"ColorBeltTop", &Pants::ColorBeltTop},
             {"ColorContour", &Pants::ColorContour},
             {"ColorLegOverlay1", &Pants::ColorLegOverlay1},
             {"ColorNumber", &Pants::ColorNumber}});
  }

  void BootsRecord(const Boots& b) {
    std::string where = Label(f_.boots, "boots", b);
    InRange(where, "Base", b.Base, LookRanges::BootsBase);
    // The underscore is the separator between Brand and Base, so a Brand containing one would make
    // the joined code ambiguous.
    if (b.Brand.empty() || b.Brand.find('_') != std::string::npos) Fail(where, "Brand must be a name without \"_\"");
    // Brand "Nova" with Base 2 must have the ShortCode "Nova_2", matched exactly, including case.
    std::string code = b.Brand + "_" + std::to_string(b.Base);
    if (b.ShortCode != code)
      Fail(where, "ShortCode must be Brand_Base (\"" + code + "\"): it names the boots' sprites");
  }

  void AccessoryRecord(const AccessorySet& a) {
    namespace R = LookRanges;
    std::string where = Label(f_.accessorySets, "accessory set", a);
    InRange(where, "LeftArmAccessory", a.LeftArmAccessory, R::ArmAccessory);
    InRange(where, "RightArmAccessory", a.RightArmAccessory, R::ArmAccessory);
    InRange(where, "LeftLegAccessory", a.LeftLegAccessory, R::LegAccessory);
    InRange(where, "RightLegAccessory", a.RightLegAccessory, R::LegAccessory);
    InRange(where, "SockType", a.SockType, R::SetSockType);
    // Colours are checked whether or not the matching accessory is 0, so an absent accessory still
    // needs a valid colour number.
    Colours(where, a,
            {{"LeftArmAccessoryCol", &AccessorySet::LeftArmAccessoryCol},
             {"RightArmAccessoryCol", &AccessorySet::RightArmAccessoryCol},
             {"SockCol", &AccessorySet::SockCol},
             {"LeftLegAccessoryCol", &AccessorySet::LeftLegAccessoryCol},
             {"RightLegAccessoryCol", &AccessorySet::RightLegAccessoryCol}});
  }

  void KitRecord(const Kit& k) {
    std::string where = Label(f_.kits, "kit", k);
    if (k.Variants.empty()) Fail(where, "has no variants");
    // Takes the linked record, not the id, and demands that it points back: KitItem set and KitId
    // equal to this kit. A null pointer is reported for id 0 as well, so each variant must name a
    // jersey, pants and boots.
    auto partOf = [&](const Item* item, const char* kind, int id) {
      if (!item)
        Fail(where, std::string("a variant names ") + kind + " " + std::to_string(id) + ", which does not exist");
      else if (!item->KitItem || item->KitId != k.Id)
        Fail(where,
             std::string("a variant names ") + kind + " " + std::to_string(id) + ", which is not an item of this kit");
    };
    for (const auto& v : k.Variants) {
      partOf(v.jersey.get(), "jersey", v.Jersey);
      partOf(v.pants.get(), "pants", v.Pants);
      partOf(v.boots.get(), "boots", v.Boots);
    }
  }

  // Rig settings: the default body type and every body type a player uses, once each, with
  // numbers the drawing can apply.
  void BodyTypes() {
    const std::string& file = f_.bodyTypeSettings;
    UniqueIds(c_.BodyTypeSettings, file, "body type");
    // Names of the body types present, compared at the end with the names that are needed.
    std::set<std::string, std::less<>> seen;
    for (const auto& b : c_.BodyTypeSettings) {
      std::string where = Label(file, "body type", *b) + " \"" + b->ShortCode + "\"";
      bool known = false;
      // The allowed names come from Player::BodyTypeName over the body type range, so this test
      // follows the enum; the list in the message is plain text and has to be kept in step by
      // hand.
      for (int t = LookRanges::BodyType.min; t <= LookRanges::BodyType.max; ++t)
        known = known || b->ShortCode == Player::BodyTypeName(static_cast<Player::BodyType>(t));
      if (!known) Fail(where, "ShortCode is not a body type (Male_Normal, Male_OldSchool, Male_Large, Female_Normal)");
      if (!seen.insert(b->ShortCode).second) Fail(where, "repeats an earlier body type's ShortCode");
      // A sprite name with "_" is keyed by its first part in the character sheet, so the
      // full name could never be found.
      if (b->JerseyShortcode.empty() || b->JerseyShortcode.find('_') != std::string::npos)
        Fail(where, "JerseyShortcode must name a sprite without \"_\"");
      // The fold visits each field listed in JsonFields, so a number added there is checked
      // without a change here.
      bool finite = true;
      std::apply([&](const auto&... field) { ((finite = finite && FiniteField(*b, field)), ...); },
                 BodyTypeSettings::JsonFields());
      if (!finite) Fail(where, "has a placement that is not a number");
      // A scale of 0 would flatten the part to nothing. Negative scales are let through.
      for (auto [name, x, y] : {std::tuple{"Head", b->HeadXScale, b->HeadYScale},
                                std::tuple{"LeftShoulder", b->LeftShoulderXScale, b->LeftShoulderYScale},
                                std::tuple{"RightShoulder", b->RightShoulderXScale, b->RightShoulderYScale}})
        if (x == 0 || y == 0) Fail(where, std::string(name) + " scales must not be 0");
    }
    // Male_Normal is in the set from the start, so its settings are required even when no player
    // uses that body type.
    std::set<std::string, std::less<>> needed{Player::BodyTypeName(Player::BodyType::Male_Normal)};
    for (const auto& p : c_.Players) needed.insert(Player::BodyTypeName(p->BodyType_));
    // An empty name is passed over; a BodyType_ outside its range has its own line from
    // PlayerRecord.
    for (const auto& name : needed)
      if (!name.empty() && !seen.count(name)) Fail(file, "needs the body type \"" + name + "\"");
  }

  // Fields that are not floating-point numbers, such as the ShortCode, count as finite, which lets
  // the caller pass the whole mixed tuple through one function.
  template <class R, class T>
  static bool FiniteField(const R& record, const engine::JsonField<R, T>& field) {
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(record.*(field.member));
    return true;
  }

  // One record must meet both conditions. A rarity-2 starter beside a rarity-1 item that is not a
  // starter does not satisfy the rule.
  template <class T>
  void Starter(const std::vector<std::shared_ptr<T>>& records, const std::string& file, const char* kind) {
    bool any = std::any_of(records.begin(), records.end(),
                           [](const auto& r) { return r->StarterItem == 1 && r->Rarity == 1; });
    if (!any) Fail(file, std::string("needs at least one rarity-1 starter ") + kind + " (StarterItem 1)");
  }

  void Starters() {
    EachItemKind([&](const auto& records, const std::string& file, const char* kind) {
      // Accessory sets and kits need no starter. They are recognised by their kind text, so
      // changing that text in EachItemKind would make them required here.
      if (std::string_view(kind) != "accessory set" && std::string_view(kind) != "kit") Starter(records, file, kind);
    });
    // The emblem's ShortCode is lowered before the comparison, so "Default" satisfies "default".
    // Codes added to this list must therefore be written in lower case.
    for (const char* code : {"default", "slamvik2"}) {
      bool found =
          std::any_of(c_.Emblems.begin(), c_.Emblems.end(), [&](const auto& e) { return Lower(e->ShortCode) == code; });
      if (!found) Fail(f_.emblems, std::string("needs the emblem \"") + code + "\"");
    }
  }

  void Courts() {
    UniqueIds(c_.Levels, f_.courts, "court");
    std::set<std::string> codes;
    // The last row of the XP table gives the highest level a court may ask for. With a table
    // ending at level 30, UnlockLevel may be 1 to 30; with an empty table only 1 is accepted.
    int topLevel = c_.XPLevels.empty() ? 1 : c_.XPLevels.back().Level;
    for (const auto& l : c_.Levels) {
      std::string where = f_.courts + ", court " + std::to_string(l->Id) + " \"" + l->ShortCode + "\"";
      // A malformed code is reported once, without the scene lookup. The second test catches a
      // well-formed code that is already the name of some other scene.
      if (!IsValidCourtCode(l->ShortCode))
        Fail(where, "ShortCode must be letters, digits, \"_\" and \"-\"");
      else if (!IsCourtScene(l->ShortCode))
        Fail(where, "ShortCode names no court scene (another scene has that name)");
      if (!codes.insert(l->ShortCode).second) Fail(where, "repeats the ShortCode of an earlier court");
      InRange(where, "netType", static_cast<int>(l->netType), {0, static_cast<int>(NetType::SimpleBendedPole)});
      if (l->EntryFee < 0 || l->Prize < 0) Fail(where, "EntryFee and Prize must not be below 0");
      InRange(where, "UnlockLevel", l->UnlockLevel, {1, topLevel});
      for (const auto& r : l->LevelRewards) {
        // A reward must lead to an existing pack and have a chance above 0; the chances need not
        // add up to any total.
        if (!c_.GetPack(r.PackId)) Fail(where, "rewards pack " + std::to_string(r.PackId) + ", which does not exist");
        if (!(r.WeightedChance > 0)) Fail(where, "a reward's WeightedChance must be above 0");
      }
    }
  }

  void Packs() {
    UniqueIds(c_.Packs, f_.packs, "pack");
    for (const auto& p : c_.Packs) {
      std::string where = Label(f_.packs, "pack", *p);
      if (p->UnlockMinutes <= 0) Fail(where, "UnlockMinutes must be above 0");
      if (p->ItemCount <= 0) Fail(where, "ItemCount must be above 0");
      InRange(where, "Rarity", p->Rarity, {1, 3});
      // At most every card can be a guaranteed player: a pack of 5 allows 0 to 5. An ItemCount
      // below 0 leaves an empty range, so it brings a second line here.
      InRange(where, "GuaranteedPlayers", p->GuaranteedPlayers, {0, p->ItemCount});
      if (p->Name.empty()) Fail(where, "has no Name (it names the pack's sprites)");
    }
    // When a reward set runs out of unowned items, the substitute pack is chosen by using the
    // rarity as the pack id, so these three ids must exist.
    for (int id : {1, 2, 3})
      if (!c_.GetPack(id)) Fail(f_.packs, "needs pack " + std::to_string(id) + " (the fallback reward of each rarity)");
  }

  // Finds the rows that the table parser dropped without a word. Each row is parsed again by
  // itself behind a made-up header, and an empty result means the row was refused.
  void BadLines(const std::optional<std::string>& text, const std::string& file, size_t columns) {
    // A missing table has already been reported by the loader.
    if (!text) return;
    std::string_view t = *text;
    size_t start = 0;
    int line = 0;
    // The condition includes the end of the text, so a final newline yields one last empty row,
    // which counts as blank. The loop ends at the break, when no further newline is found.
    while (start <= t.size()) {
      size_t end = t.find('\n', start);
      std::string_view row = t.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
      ++line;
      // A carriage return counts as blank, so empty lines in files with Windows line endings are
      // not reported.
      bool blank = row.find_first_not_of(" \t\r") == std::string_view::npos;
      if (line > 1 && !blank && CsvIntTable::ParseRows("header\n" + std::string(row), columns).empty())
        Fail(file + " line " + std::to_string(line),
             "not " + std::to_string(columns) + " whole numbers; the row is skipped");
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }

  void Tables() {
    BadLines(c_.xpLevelsCSV, f_.xpLevels, 5);
    BadLines(c_.itemUpgradeDataCSV, f_.itemUpgrades, 6);
    // Starting values that let the first row be tested like the others: it must be level 1, and an
    // XP of 0 is not a fall from -1.
    int lastLevel = 0, lastXP = -1;
    for (const auto& row : c_.XPLevels) {
      std::string where = f_.xpLevels + ", level " + std::to_string(row.Level);
      if (row.Level != lastLevel + 1) Fail(where, "levels must run 1, 2, 3, ... without gaps");
      if (row.XP < lastXP) Fail(where, "XP must not fall from one level to the next");
      // 0 means the level gives no pack.
      if (row.RewardPackId != 0 && !c_.GetPack(row.RewardPackId))
        Fail(where, "rewards pack " + std::to_string(row.RewardPackId) + ", which does not exist");
      // Moving on to the level just read, even after an error, keeps one gap from being reported
      // again on later rows: 1, 2, 4, 5 gives a line for 4 but none for 5.
      lastLevel = row.Level;
      lastXP = row.XP;
    }
    std::set<std::pair<int, int>> rows;
    for (const auto& row : c_.ItemUpradeDatas) {
      std::string where =
          f_.itemUpgrades + ", rarity " + std::to_string(row.Rarity) + " level " + std::to_string(row.Level);
      // A rarity and level together identify a row; the set is also used below to find the rows
      // that are missing.
      if (!rows.insert({row.Rarity, row.Level}).second) Fail(where, "repeats an earlier row");
      if (row.Level < 2 || row.Level > 10) Fail(where, "training levels run from 2 to 10");
      if (row.Quantity <= 0 || row.Cost < 0 || row.XP < 0 || row.StatsIncrease < 0)
        Fail(where, "Quantity must be above 0 and Cost, XP and StatsIncrease not below 0");
    }
    // Rows are demanded just for rarities that some player has. Players of rarity 1 and 3 need
    // nine rows each, levels 2 to 10, and a missing rarity 2 is no error.
    std::set<int> rarities;
    for (const auto& p : c_.Players) rarities.insert(p->Rarity);
    for (int rarity : rarities)
      for (int level = 2; level <= 10; ++level)
        if (!rows.count({rarity, level}))
          Fail(f_.itemUpgrades, "needs a row for rarity " + std::to_string(rarity) + " level " + std::to_string(level));
  }

  // Used for the bundles and for both reward tracks of the season passes. The type decides where
  // ItemId is looked up.
  void BundleItems(const std::string& where, const std::vector<BundleItem>& items) {
    for (const auto& e : items) {
      std::string item = "an entry of type " + std::to_string(e.ItemType) + " id " + std::to_string(e.ItemId);
      switch (static_cast<ItemType>(e.ItemType)) {
        case ItemType::Player:
        case ItemType::Jersey:
        case ItemType::Pants:
        case ItemType::Boots:
        case ItemType::Emblem:
        case ItemType::Kit:
        case ItemType::AccessorySet:
        case ItemType::Basketball:
          if (!c_.GetItem(e.ItemType, e.ItemId)) Fail(where, item + " names an item that does not exist");
          break;
        case ItemType::Chest:
          if (!c_.GetPack(e.ItemId)) Fail(where, item + " names a pack that does not exist");
          break;
        // These types are plain amounts with no catalogue record, so ItemId is not looked up. A
        // quantity of 0 is accepted.
        case ItemType::Gems:
        case ItemType::Coins:
        case ItemType::DraftTickets:
        case ItemType::MiniGamePass:
          if (e.ItemQuantity < 0) Fail(where, item + " has a quantity below 0");
          break;
        default:
          Fail(where, item + ": unknown ItemType");
      }
    }
  }

  void Rewards(const CatalogueReferences& refs) {
    UniqueIds(c_.Bundles, f_.bundles, "bundle");
    for (const auto& b : c_.Bundles) BundleItems(Label(f_.bundles, "bundle", *b), b->Items);
    UniqueIds(c_.BundleGroups, f_.bundleGroups, "bundle group");
    for (const auto& g : c_.BundleGroups)
      for (int id : g->BundleIds)
        if (!c_.GetBundle(id))
          Fail(Label(f_.bundleGroups, "bundle group", *g),
               "names bundle " + std::to_string(id) + ", which does not exist");
    Tournaments();
    // An id of 0 stands for "not set" in the settings and is accepted.
    auto bundleRef = [&](int id, const char* what) {
      if (id != 0 && !c_.GetBundle(id))
        Fail(f_.settings, std::string(what) + " names bundle " + std::to_string(id) + ", which does not exist");
    };
    for (int id : refs.miniGameRewardBundles) bundleRef(id, "MiniGameRewardBundles");
    bundleRef(refs.freeMiniGameRewardSet, "FreeMiniGameRewardSet");
    bundleRef(refs.goldenMiniGameRewardSet, "GoldenMiniGameRewardSet");
    UniqueIds(c_.SeasonPasses, f_.seasonPasses, "season pass");
    for (const auto& r : c_.SeasonPassRewards) {
      // Season rewards are labelled by season name. Both tracks of every stage share this label,
      // so a message does not say which stage or track holds the bad entry.
      std::string where = f_.seasonPassRewards + ", season \"" + r->SeasonName + "\"";
      for (const auto& stage : r->RewardItems) {
        BundleItems(where, stage.Free.Items);
        BundleItems(where, stage.Gold.Items);
      }
    }
  }

  // Each tournament plays on known courts, under a known emblem, with one reward per round and
  // one for the won panel; the tier cards stand in Index order from 0 without a gap.
  void Tournaments() {
    UniqueIds(c_.Tournaments, f_.tournaments, "tournament");
    // A sorted set, which lets the gap search below walk the values in ascending order whatever
    // order the file has.
    std::set<int> indices;
    for (const auto& t : c_.Tournaments) {
      std::string where = Label(f_.tournaments, "tournament", *t);
      if (!indices.insert(t->Index).second) Fail(where, "repeats the Index " + std::to_string(t->Index));
      InRange(where, "PlayersPerTeam", t->PlayersPerTeam, {1, 3});
      InRange(where, "Rounds", t->Rounds, {1, 4});
      InRange(where, "GameTime", t->GameTime, {0, 600});
      if (t->LevelIds.empty()) Fail(where, "has no courts (LevelIds)");
      for (int id : t->LevelIds)
        if (!c_.GetLevel(id)) Fail(where, "names court " + std::to_string(id) + ", which does not exist");
      TournamentEmblem(where, t->EmblemShortCode);
      // The pointer is null both for an id of 0 and for an unknown id, so the id is consulted to
      // choose the message.
      if (!t->rewardBundle) {
        Fail(where, t->rewardBundleId == 0
                        ? std::string("has no reward bundle")
                        : "names bundle " + std::to_string(t->rewardBundleId) + ", which does not exist");
      } else if (t->rewardBundle->Items.size() != static_cast<size_t>(t->Rounds) + 1) {
        // A tournament of 3 rounds needs exactly 4 entries; one more is refused just as one fewer
        // is.
        Fail(where, "its reward bundle has " + std::to_string(t->rewardBundle->Items.size()) +
                        " entries; it needs Rounds + 1 (" + std::to_string(t->Rounds + 1) +
                        "): one per round and one for the won panel");
      }
    }
    // With Index values 0, 1 and 3, the walk expects 2 when it meets 3, reports 2 as missing and
    // stops, because every later value would be out of step as well. Repeated values sit in the
    // set once and do not disturb the count.
    int expected = 0;
    for (int index : indices) {
      if (index != expected) {
        Fail(f_.tournaments,
             "the tournament Index values must run from 0 without a gap; " + std::to_string(expected) + " is missing");
        break;
      }
      ++expected;
    }
  }

  // The emblem must be a sprite of the tournament emblem sheet. Where the sheet itself is not
  // baked (a catalogue read beside source content only) the name alone is checked.
  void TournamentEmblem(const std::string& where, const std::string& name) {
    // Returning here gives an empty name one clear line and no sprite lookup.
    if (name.empty()) {
      Fail(where, "has no EmblemShortCode");
      return;
    }
    const std::string sheet = std::string(SpriteManager::SheetRoot) + "Tournaments";
    if (SpriteSheets::Load(sheet) && !SpriteSheets::Find(sheet, name))
      Fail(where, "names emblem \"" + name + "\", which the tournament emblem sheet does not hold");
  }

  void Championships() {
    UniqueIds(c_.Championships, f_.championships, "championship");
    UniqueIds(c_.ChampionshipStages, f_.championshipStages, "championship stage");
    UniqueIds(c_.MapLocations, f_.mapLocations, "map location");
    UniqueIds(c_.Bowls, f_.bowls, "cup");
    // Stages is not used here because linking left out the unknown ids; the authored StageIds
    // still hold them. Map locations and cups get just the id checks above.
    for (const auto& ch : c_.Championships)
      for (int id : ch->StageIds)
        if (!ItemCollection::FindById(c_.ChampionshipStages, id))
          Fail(Label(f_.championships, "championship", *ch),
               "names stage " + std::to_string(id) + ", which does not exist");
  }

  void Ratings() {
    auto text = Resources::LoadText(f_.playerRatings);
    if (!text) return;  // only the opponent search reads it; it reports a missing table itself
    // Cells that cannot be read are collected and reported, while the entries that could be read
    // are still checked below.
    std::vector<PlayerRatingsTable::BadCell> bad;
    auto entries = PlayerRatingsTable::Parse(*text, bad);
    for (const auto& cell : bad)
      Fail(f_.playerRatings + " " + PlayerRatingsTable::Describe(cell), "the cell is skipped");
    for (const auto& e : entries) {
      std::string where =
          f_.playerRatings + ", player " + std::to_string(e.PlayerId) + " level " + std::to_string(e.TrainingLevel);
      // The player has to be found before a rating can be computed for it, so an unknown id ends
      // the checks of this entry.
      auto player = c_.GetPlayer(e.PlayerId);
      if (!player) {
        Fail(where, "names a player that does not exist");
        continue;
      }
      if (e.TrainingLevel > 10) {
        Fail(where, "training levels run from 1 to 10");
        continue;
      }
      // The table holds derived numbers, so each is computed again from the catalogue and must
      // match exactly. A change to a player's stats can therefore make rows here out of date, and
      // the message gives the value to enter.
      int rating = UserPlayer::CalcuteRating(c_, e.PlayerId, e.TrainingLevel);
      if (e.Rating != rating)
        Fail(where, "rating " + std::to_string(e.Rating) + " should be " + std::to_string(rating));
    }
  }

  const ItemCollection& c_;
  const CatalogueFiles& f_;
  std::vector<std::string>& errors_;
};

}  // namespace

// Appends to the given vector without clearing it, so problems found while loading stay in front
// of those found here.
void CatalogueValidator::Validate(const ItemCollection& catalogue, const CatalogueFiles& files,
                                  const CatalogueReferences& refs, std::vector<std::string>& errors) {
  Validation(catalogue, files, errors).Run(refs);
}

}  // namespace slamvik
