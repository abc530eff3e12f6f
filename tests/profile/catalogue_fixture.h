#pragma once
// A runtime with the shipped content and the test fixtures as content roots, the catalogue
// loaded from the shipped content, and helpers to replace parts of it with records made in
// code for exact arithmetic.

#include <filesystem>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {

class CatalogueTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Resources::AddContentRoot(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content");
    Resources::AddContentRoot(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "tests" / "profile" / "fixtures");
    catalogue = ItemCollection::Current();
  }

  MainGameDataHolder* Holder() {
    if (!MainGameDataHolder::Current()) GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    return MainGameDataHolder::Current();
  }

  static std::shared_ptr<Player> MakePlayer(int id, int rarity, int speed, int jumping, int handling, int shooting) {
    auto p = std::make_shared<Player>();
    p->Id = id;
    p->ShortCode = "P" + std::to_string(id);
    p->Rarity = rarity;
    p->Speed = speed;
    p->Jumping = jumping;
    p->Handling = handling;
    p->Shooting = shooting;
    p->Height = "6.4";
    return p;
  }

  // Upgrade rows of one rarity for levels 2 to 10: `increase` stats and (level * 2) cards each.
  static std::vector<ItemUpgradeData> UpgradeRows(int rarity, int increase) {
    std::vector<ItemUpgradeData> rows;
    for (int level = 2; level <= 10; ++level) rows.push_back({rarity, level, level * 2, level * 100, level, increase});
    return rows;
  }

  ItemCollection* catalogue = nullptr;
};

}  // namespace slamvik::testing
