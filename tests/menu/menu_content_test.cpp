// Every layout of the menu loads and resolves, and the screens build whole.

#include <filesystem>

#include "engine/core/game_object.h"
#include "tests/menu/menu_fixture.h"

namespace slamvik::testing {
namespace {

TEST_F(MenuTest, EveryLayoutLoadsAndEveryScreenBuilds) {
  const std::filesystem::path root = std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content";
  int layouts = 0;
  // The menu's groups; other groups' layouts are checked with their own behaviours.
  for (const char* group : {"UI/Menu", "UI/Effects"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / group)) {
      if (entry.path().extension() != ".json") continue;
      // The shell's effect labels need the shell's behaviours; the menu's popups are "Plus...".
      if (std::string(group) == "UI/Effects" && entry.path().filename().string().rfind("Plus", 0) != 0) continue;
      std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
      EXPECT_NE(engine::ui::UiLayout::Load(path), nullptr)
          << path << ": " << ::testing::PrintToString(engine::ui::UiLayout::lastErrors());
      ++layouts;
    }
  // The menu's popups and the pack popup's cards.
  for (const char* path :
       {"UI/Popups/AdConsent", "UI/Popups/PackPopup", "UI/Cards/RewardCard", "UI/Cards/PackRewardCard",
        "UI/Popups/PackDetail", "UI/Popups/LevelUp", "UI/Cards/TierCard"}) {
    EXPECT_NE(engine::ui::UiLayout::Load(path), nullptr)
        << path << ": " << ::testing::PrintToString(engine::ui::UiLayout::lastErrors());
    ++layouts;
  }
  EXPECT_GT(layouts, 0);
  // Layouts that reach their screen's root ("/...") resolve in the screen placing them.
  for (const char* screen : {MenuSceneLayout, "UI/Effects/PlusCoins", "UI/Effects/PlusCash", "UI/Effects/PlusXP"}) {
    engine::GameObject* built = engine::ui::UiLayout::Build(screen);
    EXPECT_NE(built, nullptr) << screen << ": " << ::testing::PrintToString(engine::ui::UiLayout::lastErrors());
    if (built) engine::Destroy(built);
  }
}

}  // namespace
}  // namespace slamvik::testing
