// Every mini-game template loads, resolves and builds with the match's behaviours.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/ui_layout.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

// Lists the layout folder in the source tree, so a new JSON file is tested without being named
// here, then loads and builds each one.
class MiniGameLayoutsTest : public MatchTest {};

TEST_F(MiniGameLayoutsTest, EveryMiniGameTemplateLoadsAndBuilds) {
  const std::filesystem::path root = std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content";
  int layouts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root / "UI/MiniGames")) {
    if (entry.path().extension() != ".json") continue;
    // Relative to the content root, without extension: content/UI/MiniGames/A.json becomes
    // UI/MiniGames/A.
    const std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
    EXPECT_NE(ui::UiLayout::Load(path), nullptr)
        << path << ": " << ::testing::PrintToString(ui::UiLayout::lastErrors());
    GameObject* built = ui::UiLayout::Build(path);
    EXPECT_NE(built, nullptr) << path << ": " << ::testing::PrintToString(ui::UiLayout::lastErrors());
    // A failed expectation does not end the loop, so null can get here.
    if (built) Destroy(built);
    ++layouts;
  }
  // Without this, a folder with no JSON files would pass unchecked.
  EXPECT_GE(layouts, 2);
}

}  // namespace
}  // namespace slamvik::testing
