/*
 * Sends stage changes through a NewUserStageController and checks that a new stage raises the
 * event once, reaches the profile record and its file, and sets the holder's newUser flag, while
 * repeating the current stage announces nothing.
 */
#include "src/profile/new_user_stage_controller.h"

#include <gtest/gtest.h>

#include "src/profile/main_game_data_holder.h"
#include "tests/profile/profile_fixture.h"

namespace slamvik::testing {
namespace {

using NewUserStageTest = ProfileTest;

TEST_F(NewUserStageTest, AStageIsAppliedOnceStoredAndSaved) {
  MainGameDataHolder* holder = StartedHolder();
  auto* stages = GameObject::Create("Stages")->AddComponent<NewUserStageController>();
  std::vector<NewUserStage> announced;
  ScopedConnection c = stages->OnUserStageUpdated.Subscribe([&](NewUserStage s) { announced.push_back(s); });

  stages->UpdateUserStage(NewUserStage::StarterPackClaimed);
  stages->UpdateUserStage(NewUserStage::StarterPackClaimed);
  EXPECT_EQ(announced, std::vector<NewUserStage>{NewUserStage::StarterPackClaimed});
  EXPECT_EQ(holder->ProfileData->userProfile->userStage, 4);
  EXPECT_TRUE(holder->newUser);
  EXPECT_NE(ReadBack("/UserProfile.json").find("\"userStage\":4"), std::string::npos);

  stages->UpdateUserStage(NewUserStage::NewUserCompleted);
  EXPECT_FALSE(holder->newUser);
  // The cast lets 9 through the type system: currentUserStage takes it, but the stored stage stays
  // 7 and the count of announcements stays 2.
  stages->UpdateUserStage(static_cast<NewUserStage>(9));
  EXPECT_EQ(stages->currentUserStage, static_cast<NewUserStage>(9));
  EXPECT_EQ(holder->ProfileData->userProfile->userStage, 7) << "a stage out of range is not stored";
  EXPECT_EQ(announced.size(), 2u);
}

}  // namespace
}  // namespace slamvik::testing
