// Every court of the catalogue has a dressing file that loads, builds whole with its crowd
// bound, and adds no physics body or collider the players or the ball could meet.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/ui_layout.h"
#include "src/match/match_scenes.h"
#include "src/presentation/crowd_controller.h"
#include "src/presentation/presentation_layout_types.h"
#include "src/presentation/sprite_crowd_controller.h"
#include "tests/match/content_roots.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik::testing {
namespace {

class CourtDressingContent : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    AddTestContentRoots();
    // Layouts are dropped before and after each test, so none loaded under other content roots or
    // registered types is carried over.
    ui::UiLayout::Forget();
    // Has to come before the first Build, since the layouts name presentation types that must be
    // known by then.
    RegisterPresentationLayoutTypes();
  }
  void TearDown() override {
    ui::UiLayout::Forget();
    RuntimeTest::TearDown();
  }
};

TEST_F(CourtDressingContent, EveryCourtIsDressedAndTouchesNothing) {
  const std::filesystem::path courts = std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content" / "Courts";
  // Each part is also loaded alone by its file stem, so a broken part is reported even if none of
  // the courts below uses it.
  for (const auto& part : std::filesystem::directory_iterator(courts / "Parts"))
    EXPECT_NE(ui::UiLayout::Load("Courts/Parts/" + part.path().stem().string()), nullptr)
        << part.path() << ": " << ::testing::PrintToString(ui::UiLayout::lastErrors());
  for (const char* code : {"Harbourside", "Brickworks", "Skyline", "Canyon", "Glacier", "Palisade"}) {
    const std::string path = CourtDressingPath(code);
    GameObject* dressing = ui::UiLayout::Build(path);
    ASSERT_NE(dressing, nullptr) << path << ": " << ::testing::PrintToString(ui::UiLayout::lastErrors());
    Step();
    EXPECT_NE(dressing->GetComponentInChildren<CrowdController>(), nullptr) << code;
    // The argument true takes in inactive children, so a collider on a hidden object is found as
    // well.
    EXPECT_TRUE(dressing->GetComponentsInChildren<Collider2D>(true).empty()) << code;
    EXPECT_TRUE(dressing->GetComponentsInChildren<Rigidbody2D>(true).empty()) << code;
    // Current is shared by all courts, so each dressing must be destroyed, and a step run, before
    // the next is built; otherwise this could still be the previous court's crowd.
    CrowdController* crowd = CrowdController::Current();
    ASSERT_NE(crowd, nullptr) << code;
    ASSERT_NE(crowd->crowdModel, nullptr) << code;
    EXPECT_EQ(crowd->crowdModel->crowdGroups.size(), 8u);
    EXPECT_EQ(crowd->crowdModel->uniqueGroups.size(), 2u);
    EXPECT_FALSE(crowd->crowdModel->cheers.empty());
    EXPECT_TRUE(crowd->cheers && crowd->ambience) << code << ": the sources are bound";
    for (SpriteCrowdController* block : crowd->crowdBlocks)
      EXPECT_FALSE(block->crowdRenderers.empty()) << code << ": a block with nobody in it";
    Destroy(dressing);
    Step();
  }
}

}  // namespace
}  // namespace slamvik::testing
