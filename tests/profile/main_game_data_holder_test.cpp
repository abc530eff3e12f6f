#include "src/profile/main_game_data_holder.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/runtime_fixture.h"

namespace slamvik {
namespace {

class HolderTest : public testing::RuntimeTest {};

TEST_F(HolderTest, StartsWithDefaultRulesAndResetsToAFreshObject) {
  auto* holder = GameObject::Create("Holder")->AddComponent<MainGameDataHolder>();
  EXPECT_EQ(MainGameDataHolder::i.get(), holder);
  auto rules = holder->gameSettings();
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->PlayersPerTeam(), 1);
  EXPECT_EQ(rules->GameLengthInSeconds(), 120);
  holder->ResetGameSettings();
  EXPECT_NE(holder->gameSettings(), rules);
}

TEST_F(HolderTest, TeamSizeIsKeptForTheNextRulesOnlyWhenUnlocked) {
  auto* holder = GameObject::Create("Holder")->AddComponent<MainGameDataHolder>();
  int raised = 0;
  auto c = holder->OnPlayersPerTeamUpdated.Subscribe([&] { ++raised; });
  holder->SetPlayersPerTeamGameSettings(3);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(holder->gameSettings()->PlayersPerTeam(), 3);
  holder->playersUnlocked = 2;
  holder->ResetGameSettings();
  EXPECT_EQ(holder->gameSettings()->PlayersPerTeam(), 1) << "a team size above the unlocked one falls back to the defaults";
  holder->playersUnlocked = 3;
  holder->ResetGameSettings();
  EXPECT_EQ(holder->gameSettings()->PlayersPerTeam(), 3);
}

TEST_F(HolderTest, ASecondHolderRemovesItself) {
  auto* first = GameObject::Create("Holder")->AddComponent<MainGameDataHolder>();
  Ref<GameObject> second = GameObject::Create("Holder 2");
  second->AddComponent<MainGameDataHolder>();
  EXPECT_FALSE(second) << "a duplicate removes itself when it wakes";
  EXPECT_EQ(MainGameDataHolder::i.get(), first);
}

}  // namespace
}  // namespace slamvik
