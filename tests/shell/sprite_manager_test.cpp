// The sprite catalogue: sheets written by the test into a content root of its own (so the
// naming rules are pinned whatever art ships), and the shipped sheets themselves.
#include "src/shell/sprite_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/image.h"
#include "engine/render/sprite_sheet.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

class SpriteManagerTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Resources::AddContentRoot(dataDir);
    std::filesystem::create_directories(dataDir / "Art/SpriteSheets");
  }

  // A sheet of 8x8 sprites side by side, in the given order.
  void WriteSheet(const std::string& sheet, const std::vector<std::string>& names) {
    const auto dir = dataDir / "Art/SpriteSheets";
    ASSERT_TRUE(
        Image(8 * static_cast<int>(names.size()), 8, Rgba8{200, 200, 200, 255}).SavePng(dir / (sheet + ".png")));
    nlohmann::json sprites = nlohmann::json::array();
    // Sprite i starts at x = 8 * i, so three names take 0, 8 and 16 on an image 24 wide.
    for (size_t i = 0; i < names.size(); ++i)
      sprites.push_back({{"name", names[i]}, {"x", 8 * i}, {"y", 0}, {"w", 8}, {"h", 8}});
    // The stream is a temporary, so the file is closed and written out at the end of the
    // statement, before a catalogue can read it.
    std::ofstream(dir / (sheet + ".json"))
        << nlohmann::json{{"version", 1}, {"texture", sheet + ".png"}, {"sprites", sprites}};
  }

  // The object is active, so the catalogue wakes and loads its sheets within this call. Sheets
  // have to be written before it; later ones are seen only after a reload.
  SpriteManager* Catalogue() { return GameObject::Create("Catalogue")->AddComponent<SpriteManager>(); }

  std::vector<std::string> errors;
  // Declared after errors, and so destroyed before it: members go in reverse order, and the
  // callback must not outlive the list it writes to.
  ScopedConnection logged = Log::OnMessage().Subscribe([this](LogLevel l, const std::string& t) {
    if (l == LogLevel::Error) errors.push_back(t);
  });
};

TEST_F(SpriteManagerTest, NumberedSheetsLoadUpToTheFirstMissingNumber) {
  WriteSheet("Players1", {"A_Normal", "A_Happy"});
  WriteSheet("Players2", {"B_Normal"});
  WriteSheet("Players4", {"D_Normal"});
  WriteSheet("Outlines1", {"A_Normal"});
  // Sheets 1 and 2 load, the search ends at the missing 3, and sheet 4 is never reached. Outlines
  // have a table of their own, so A_Normal can be in both without a clash.
  SpriteManager* sm = Catalogue();
  ASSERT_NE(sm->GetPlayerSprite("A_Happy"), nullptr);
  EXPECT_EQ(sm->GetPlayerSprite("A_Happy")->name(), "A_Happy");
  EXPECT_NE(sm->GetPlayerSprite("B_Normal"), nullptr);
  EXPECT_EQ(sm->GetPlayerSprite("D_Normal"), nullptr) << "loading stops at the missing sheet 3";
  EXPECT_NE(sm->GetPlayerOutlineSprite("A_Normal"), nullptr);
  EXPECT_EQ(sm->GetPlayerSprite(""), nullptr);
  EXPECT_EQ(sm->GetPlayerSprite("a_happy"), nullptr) << "keys are compared exactly";
}

TEST_F(SpriteManagerTest, KeysFollowEachTablesNamingRule) {
  WriteSheet("Characters", {"Body_1", "12_happy", "Arm3", "-4_Leg"});
  WriteSheet("Tails", {"Tail2_Long"});
  WriteSheet("Jerseys", {"J12_front"});
  WriteSheet("Headwear", {"Headwear5_Cap"});
  WriteSheet("Boots", {"Boots_7"});
  SpriteManager* sm = Catalogue();

  struct Case {
    std::shared_ptr<Sprite> (SpriteManager::*get)(std::string_view) const;
    const char* key;
    const char* sprite;  // nullptr: nothing under this key
  };
  // Most tables here cut the name at the underscore, so Body_1 is found under Body and no longer
  // under its full name. If the part before it is a number, negative ones included, the whole name
  // is the key, as the number alone would say little. Boots are always stored under the full name.
  const Case cases[] = {
      {&SpriteManager::GetCharacterSprite, "Body", "Body_1"},
      {&SpriteManager::GetCharacterSprite, "Body_1", nullptr},
      {&SpriteManager::GetCharacterSprite, "12_happy", "12_happy"},  // a number before "_" keeps the whole name
      {&SpriteManager::GetCharacterSprite, "12", nullptr},
      {&SpriteManager::GetCharacterSprite, "-4_Leg", "-4_Leg"},
      {&SpriteManager::GetCharacterSprite, "Arm3", "Arm3"},         // no delimiter: the whole name
      {&SpriteManager::GetCharacterSprite, "Tail2", "Tail2_Long"},  // tails share the table
      {&SpriteManager::GetJerseySprite, "J12", "J12_front"},
      {&SpriteManager::GetJerseySprite, "J12_front", nullptr},
      {&SpriteManager::GetHeadwearSprite, "Headwear5", "Headwear5_Cap"},
      {&SpriteManager::GetBootsSprite, "Boots_7", "Boots_7"},  // full names
      {&SpriteManager::GetBootsSprite, "Boots", nullptr},
  };
  for (const Case& c : cases) {
    auto found = (sm->*c.get)(c.key);
    if (c.sprite) {
      // Stops the test on a missing sprite, since the next line reads its name.
      ASSERT_NE(found, nullptr) << c.key;
      EXPECT_EQ(found->name(), c.sprite) << c.key;
    } else {
      EXPECT_EQ(found, nullptr) << c.key;
    }
  }
}

TEST_F(SpriteManagerTest, FlagsFallBackToTheDefaultCountry) {
  WriteSheet("Flags", {"canada", "japan", "united-states-of-america"});
  SpriteManager* sm = Catalogue();
  EXPECT_EQ(sm->GetUserFlagSprite(""), nullptr);
  EXPECT_EQ(sm->GetUserFlagSprite("canada")->name(), "canada");
  EXPECT_EQ(sm->GetUserFlagSprite("atlantis")->name(), "united-states-of-america");
  EXPECT_EQ(sm->GetFlagSprite("atlantis"), nullptr) << "the plain lookup has no fallback";

  std::set<std::string> drawn;
  // Without a name a flag is drawn at random. If the three are equally likely, the chance that 60
  // draws miss one of them is about 3 * (2/3)^60, below one in ten billion, so the check is steady
  // without a fixed seed.
  for (int i = 0; i < 60; ++i) drawn.insert(sm->GetFlagSprite()->name());
  EXPECT_EQ(drawn, (std::set<std::string>{"canada", "japan", "united-states-of-america"}));
}

TEST_F(SpriteManagerTest, WithoutTheDefaultFlagUnknownCountriesGiveNothing) {
  WriteSheet("Flags", {"canada"});
  SpriteManager* sm = Catalogue();
  EXPECT_EQ(sm->GetUserFlagSprite("atlantis"), nullptr);
  // Parsed sheets are cached, so without this the reload could still be served the flags whose
  // file is removed on the next line.
  SpriteSheets::ClearCache();
  std::filesystem::remove(dataDir / "Art/SpriteSheets/Flags.json");
  sm->LoadAllSprites();
  EXPECT_EQ(sm->GetFlagSprite(), nullptr) << "no flags at all";
  EXPECT_EQ(sm->GetUserFlagSprite("canada"), nullptr) << "a reload replaces the tables";
}

TEST_F(SpriteManagerTest, ADuplicateKeyKeepsTheFirstSpriteAndIsLogged) {
  // The error is expected, so it is kept off the terminal only while the catalogue loads; the
  // subscription in the fixture still records it.
  Log::SetEchoToStderr(false);
  WriteSheet("Jerseys", {"J1_front", "J1_back"});
  SpriteManager* sm = Catalogue();
  Log::SetEchoToStderr(true);
  // Both names are cut to J1. The first in sheet order keeps the key, and the logged error names
  // the sprite that was turned away.
  EXPECT_EQ(sm->GetJerseySprite("J1")->name(), "J1_front");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("J1_back"), std::string::npos);
}

TEST_F(SpriteManagerTest, PilesByAmount) {
  SpriteManager* sm = Catalogue();
  EXPECT_EQ(sm->GetCoinGemSprite(5000, false), nullptr) << "piles not authored";
  // Emptied first, so that the sprites pushed below land at indexes 0 to 5 whatever the load left
  // in the lists.
  sm->coinSprites.clear();
  sm->gemSprites.clear();
  for (int i = 0; i < 6; ++i) {
    auto tex = std::make_shared<Texture>(Image(1, 1), "pile");
    sm->coinSprites.push_back(Sprite::FromTexture(tex, "Coins" + std::to_string(i)));
    sm->gemSprites.push_back(Sprite::FromTexture(tex, "Gems" + std::to_string(i)));
  }
  // Each pair of amounts straddles a limit, which belongs to the smaller pile: 250 still gives
  // pile 2 and 251 gives pile 3. Pile 0 takes everything up to 1, negative amounts included, and
  // pile 5 everything above 1000.
  const std::pair<int, int> table[] = {{-5, 0},  {1, 0},   {2, 1},   {50, 1},   {51, 2},  {250, 2},
                                       {251, 3}, {500, 3}, {501, 4}, {1000, 4}, {1001, 5}};
  for (auto [amount, pile] : table) {
    EXPECT_EQ(sm->GetCoinGemSprite(amount, false)->name(), "Coins" + std::to_string(pile)) << amount;
    EXPECT_EQ(sm->GetCoinGemSprite(amount, true)->name(), "Gems" + std::to_string(pile)) << amount;
  }
}

TEST_F(SpriteManagerTest, PilesComeFromTheCurrencySheet) {
  // Coins3 is missing: its amounts give nothing, the larger piles keep theirs.
  WriteSheet("Currency", {"Coin", "Cash", "Coins0", "Coins1", "Coins2", "Coins4", "Coins5", "Cash0", "Cash1", "Cash2",
                          "Cash3", "Cash4", "Cash5"});
  // A missing pile leaves a gap and does not shift the others: 300 asks for pile 3 and gets
  // nothing, while 600 still finds Coins4. Gems use the Cash names, and the plain Coin and Cash
  // sprites are not piles.
  SpriteManager* sm = Catalogue();
  EXPECT_EQ(sm->GetCoinGemSprite(1, false)->name(), "Coins0");
  EXPECT_EQ(sm->GetCoinGemSprite(300, false), nullptr);
  EXPECT_EQ(sm->GetCoinGemSprite(600, false)->name(), "Coins4");
  EXPECT_EQ(sm->GetCoinGemSprite(300, true)->name(), "Cash3");
  EXPECT_EQ(sm->GetCoinGemSprite(2000, true)->name(), "Cash5");
}

TEST_F(SpriteManagerTest, TheUnusedLoadersAndEmptyTables) {
  WriteSheet("Emblems", {"Lions"});
  WriteSheet("Badges_3", {"Gold"});
  WriteSheet("Badges_4", {"Gold"});
  WriteSheet("Character_Outlines", {"Body_Outline"});
  SpriteManager* sm = Catalogue();
  SpriteTable badges, indexed;
  // The sheet's name goes before the sprite's in the key, so sprites of the same name on different
  // sheets stay apart.
  sm->LoadBadgeSpritesheet("Emblems", badges);
  EXPECT_EQ(badges.count("Emblems-Lions"), 1u);
  // Both sheets hold a sprite called Gold, and the number in front keeps them as two entries.
  // There is no sheet 1 or 2, so unlike the player sheets these are not given up at the first
  // missing number.
  sm->LoadSpritesheetsIndexed("Badges", indexed);
  EXPECT_EQ(indexed.size(), 2u);
  EXPECT_EQ(indexed.count("4_Gold"), 1u);
  EXPECT_EQ(sm->GetCharacterOutlineSprite("Body_Outline"), nullptr) << "only the reload fills outlines";
  sm->ReloadOutlineSpritesheet();
  EXPECT_NE(sm->GetCharacterOutlineSprite("Body_Outline"), nullptr);
  EXPECT_EQ(sm->GetEmblemVariantSprite("Lions"), sm->GetTeamEmblemSprite("Lions"));
  EXPECT_EQ(sm->GetChampionshipSprite("Lions"), nullptr);
  EXPECT_EQ(sm->GetEmblemSprite("Lions"), nullptr);
  EXPECT_EQ(sm->GetBowlSprite("Lions"), nullptr);
  EXPECT_EQ(sm->GetMenuGameplaySprite("Lions"), nullptr);
}

TEST_F(SpriteManagerTest, InstanceMakesOneKeptCatalogueThatLoadsAtCreation) {
  WriteSheet("Packs", {"Gold"});
  int raised = 0;
  // Subscribed before the first request, because the catalogue loads as it wakes, inside Current,
  // and the event would otherwise be missed.
  ScopedConnection c = SpriteManager::OnSpritesLoaded.Subscribe([&] { ++raised; });
  SpriteManager* sm = SpriteManager::Current();
  ASSERT_NE(sm, nullptr);
  EXPECT_EQ(sm->gameObject().name(), "(singleton) SpriteManager");
  EXPECT_EQ(sm->gameObject().scene()->name(), SceneManager::KeptSceneName);
  EXPECT_TRUE(sm->loaded);
  EXPECT_EQ(raised, 1);
  EXPECT_NE(sm->GetPackSprite("Gold"), nullptr);
  EXPECT_EQ(SpriteManager::Current(), sm);

  Ref<GameObject> copy = GameObject::Create("Copy");
  copy->AddComponent<SpriteManager>();
  EXPECT_FALSE(copy) << "a later catalogue removes its object";
  EXPECT_EQ(raised, 1) << "and loads nothing";
  EXPECT_EQ(SpriteManager::Current(), sm);

  Destroy(&sm->gameObject());
  Step();
  EXPECT_FALSE(SpriteManager::HasCurrent());
}

TEST_F(SpriteManagerTest, ACatalogueInTheSceneIsTheInstance) {
  SpriteManager* placed = Catalogue();
  EXPECT_EQ(SpriteManager::Current(), placed);
  EXPECT_EQ(placed->gameObject().scene()->name(), SceneManager::KeptSceneName);
}

// Every sheet the catalogue reads ships, bakes and fills its table.
TEST_F(SpriteManagerTest, EveryShippedSheetLoads) {
  // The test's own folder is dropped and the cache emptied, so that what loads below can only be
  // the baked art.
  Resources::ClearContentRoots();
  Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
  SpriteSheets::ClearCache();
  SpriteManager* sm = Catalogue();
  const std::pair<const char*, const SpriteTable*> tables[] = {
      {"Players1", &sm->PlayerSprites},
      {"Outlines1", &sm->PlayerOutlineSprites},
      {"Characters", &sm->CharacterSprites},
      {"Tails", &sm->CharacterSprites},
      {"Jerseys", &sm->JerseySprites},
      {"Headwear", &sm->HeadwearSprites},
      {"Boots", &sm->BootSprites},
      {"Basketballs", &sm->BasketballSprites},
      {"Pants", &sm->PantsSprites},
      {"Levels", &sm->LevelSprites},
      {"Flags", &sm->FlagSprites},
      {"CharacterHands", &sm->CharacterHandSprites},
      {"LevelEmblems", &sm->LevelEmblemSprites},
      {"Emblems", &sm->TeamEmblemSprites},
      {"Packs", &sm->PackSprites},
      {"Tournaments", &sm->TournamentEmblemSprites},
  };
  // The sheet is loaded by itself as well, because Characters and Tails fill one table: with
  // either of them missing, the table would still not be empty.
  for (auto [sheet, table] : tables) {
    EXPECT_FALSE(SpriteSheets::LoadAll(std::string(SpriteManager::SheetRoot) + sheet).empty()) << sheet;
    EXPECT_FALSE(table->empty()) << sheet;
  }
  // The message is evaluated only when the check fails, so front is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_NE(sm->GetUserFlagSprite("no-such-country"), nullptr);
  EXPECT_EQ(sm->GetUserFlagSprite("no-such-country")->name(), SpriteManager::DefaultFlag);
}

}  // namespace
}  // namespace slamvik::testing
