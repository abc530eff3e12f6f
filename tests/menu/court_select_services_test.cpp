// What the court select offers the match scene and its scroller before it lands: the legacy
// level list, and the court-look buttons' one static event.

#include <vector>

#include "engine/ui/button.h"
#include "src/competitions/level_select_button.h"
#include "src/profile/item_collection.h"
#include "src/profile/level_database.h"
#include "tests/menu/menu_fixture.h"

namespace slamvik::testing {
namespace {

TEST_F(MenuTest, TheLevelListHoldsTheCatalogueCourts) {
  auto* database = engine::GameObject::Create("LevelDatabase")->AddComponent<LevelDatabase>();
  EXPECT_EQ(LevelDatabase::Current(), database);
  EXPECT_EQ(database->AllLevels.size(), ItemCollection::Current()->Levels.size());
  EXPECT_FALSE(database->AllLevels.empty());
}

TEST_F(MenuTest, ACourtLookButtonAnnouncesItsLookWhileEnabled) {
  std::vector<LevelSelection> heard;
  engine::ScopedConnection c =
      LevelSelectButton::onLevelSelected.Subscribe([&](LevelSelection s) { heard.push_back(s); });
  auto* go = engine::GameObject::Create("Forest");
  auto* button = go->AddComponent<engine::ui::Button>();
  go->AddComponent<LevelSelectButton>()->Level = LevelSelection::Forest;
  button->onClick.Invoke();
  go->SetActive(false);
  button->onClick.Invoke();  // a disabled button's handler is gone
  go->SetActive(true);
  button->onClick.Invoke();
  EXPECT_EQ(heard, (std::vector<LevelSelection>{LevelSelection::Forest, LevelSelection::Forest}));
}

}  // namespace
}  // namespace slamvik::testing
