// The player detail card, its stat bars and the team statistics panel, over the shipped
// catalogue in fixed frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/culture/text_case.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "src/lockerroom/drag_card.h"
#include "src/lockerroom/item_card_controller.h"
#include "src/lockerroom/lockerroom_layout_types.h"
#include "src/lockerroom/player_detail_card_controller.h"
#include "src/lockerroom/stat_bar.h"
#include "src/lockerroom/team_stat_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "tests/lockerroom/locker_fixture.h"

namespace slamvik::testing {
namespace {

class DetailCardTest : public LockerTest {
 protected:
  // A bar made in code: fill, increase, decrease, label and change label.
  StatBar* Bar(const char* name = "Bar") {
    GameObject* go = Part(name);
    auto* bar = go->AddComponent<StatBar>();
    bar->progressBar = Part("Fill", go)->AddComponent<ui::Image>();
    bar->increaseBar = Part("Increase", go)->AddComponent<ui::Image>();
    bar->decreaseBar = Part("Decrease", go)->AddComponent<ui::Image>();
    bar->progressLabel = Part("Value", go)->AddComponent<ui::Text>();
    bar->changeLabel = Part("Change", go)->AddComponent<ui::Text>();
    return bar;
  }
  static std::shared_ptr<UserPlayer> Stats(int speed, int jumping, int handling, int shooting) {
    auto p = std::make_shared<UserPlayer>();
    p->Speed = speed;
    p->Jumping = jumping;
    p->Handling = handling;
    p->Shooting = shooting;
    return p;
  }
  PlayerDetailCardController* DetailCard() {
    GameObject* go = ui::UiLayout::Build("UI/Locker/PlayerDetail", &canvas->transform());
    EXPECT_NE(go, nullptr) << ::testing::PrintToString(ui::UiLayout::lastErrors());
    return go ? go->GetComponent<PlayerDetailCardController>() : nullptr;
  }
  std::shared_ptr<Player> PlayerOfRarity(int rarity) const {
    for (const auto& p : catalogue->Players)
      if (p->Rarity == rarity && !holder->ProfileData->userPlayers.count(p->Id)) return p;
    return nullptr;
  }
  int& Coins() { return holder->ProfileData->userProfile->currentCoins; }
  static std::string TextOf(const Ref<ui::Text>& t) { return t ? t->text() : "<none>"; }
};

// The label is the integer stat clamped to 10..99: 15 reads 15 and 14 reads 14, where a stat
// kept as stat / 100 and rounded up read 16 and 15.
TEST_F(DetailCardTest, StatBarsFillAndLabelTheClampedStat) {
  StatBar* bar = Bar();
  struct Case {
    int stat;
    float fill;
    const char* label;
  };
  for (const Case& c : {Case{100, 0.99f, "99"}, Case{5, 0.1f, "10"}, Case{14, 0.14f, "14"}, Case{15, 0.15f, "15"},
                        Case{99, 0.99f, "99"}, Case{0, 0.1f, "10"}}) {
    bar->gameObject().SetActive(false);  // a hidden bar shows its value at once
    bar->SetRating(c.stat);
    EXPECT_NEAR(bar->progressBar->fillAmount(), c.fill, 1e-5f) << c.stat;
    EXPECT_EQ(bar->progressLabel->text(), c.label) << c.stat;
  }
  // A shown bar tweens its fill over `speed` and labels the stat at once.
  bar->gameObject().SetActive(true);
  bar->SetRating(60);
  EXPECT_EQ(bar->progressLabel->text(), "60");
  StepSeconds(bar->speed + 0.1f);
  EXPECT_NEAR(bar->progressBar->fillAmount(), 0.6f, 1e-4f);
}

TEST_F(DetailCardTest, ComparisonsShowTheChangeAndMoveTheBars) {
  StatBar* up = Bar("Up");
  StatBar* down = Bar("Down");
  up->SetRating(50);
  down->SetRating(50);
  StepSeconds(0.6f);
  up->SetComparison(4);
  down->SetComparison(-7);
  EXPECT_NEAR(down->decreaseBar->fillAmount(), 0.5f, 1e-5f) << "the decrease bar marks the old value at once";
  StepSeconds(0.6f);
  EXPECT_EQ(up->changeLabel->text(), "+4");
  EXPECT_EQ(up->changeLabel->color(), StatBar::IncreaseColor);
  EXPECT_NEAR(up->increaseBar->fillAmount(), 0.54f, 1e-4f);
  EXPECT_NEAR(up->progressBar->fillAmount(), 0.5f, 1e-4f);
  EXPECT_EQ(down->changeLabel->text(), "-7");
  EXPECT_EQ(down->changeLabel->color(), StatBar::DecreaseColor);
  EXPECT_NEAR(down->progressBar->fillAmount(), 0.43f, 1e-4f) << "the main bar slid down";
  EXPECT_EQ(down->progressLabel->text(), "50") << "the label keeps the stat";
  // No change reads empty.
  up->SetComparison(0);
  StepSeconds(0.3f);
  EXPECT_EQ(up->changeLabel->text(), "");
}

// The example team: averages 75, 62, 56, 83 and rating ceil(276 / 4) = 69; a candidate of
// 80s at entry 1 gives bar changes 0, +8, +11, +2 and a rating target of 297 / 4 = 74.
TEST_F(DetailCardTest, TeamStatisticsAverageAndCompare) {
  GameObject* go = Part("TeamStats");
  go->SetActive(false);
  auto* panel = go->AddComponent<TeamStatController>();
  panel->speed = Bar("Speed");
  panel->vertical = Bar("Vertical");
  panel->handling = Bar("Handling");
  panel->throwing = Bar("Throwing");
  for (StatBar* b : {panel->speed.get(), panel->vertical.get(), panel->handling.get(), panel->throwing.get()})
    b->transform().SetParent(&go->transform(), false);
  panel->teamRatingLabel = Part("Rating", go)->AddComponent<ui::Text>();
  panel->team = {Stats(70, 60, 55, 90), Stats(81, 65, 58, 77)};
  go->SetActive(true);  // shown: the averages and the bars
  StepSeconds(0.7f);
  EXPECT_EQ(panel->avgSpeed, 75);
  EXPECT_EQ(panel->avgVertical, 62);
  EXPECT_EQ(panel->avgHandling, 56);
  EXPECT_EQ(panel->avgThrowing, 83);
  EXPECT_EQ(panel->teamRatingLabel->text(), "69");
  EXPECT_EQ(panel->speed->progressLabel->text(), "75");

  panel->ComparePlayer(1, Stats(80, 80, 80, 80));
  StepSeconds(0.7f);
  EXPECT_EQ(panel->speed->changeLabel->text(), "");
  EXPECT_EQ(panel->vertical->changeLabel->text(), "+8");
  EXPECT_EQ(panel->handling->changeLabel->text(), "+11");
  EXPECT_EQ(panel->throwing->changeLabel->text(), "+2");
  EXPECT_EQ(panel->teamRating, 74);

  // Beyond the team's length there is nothing to compare.
  panel->team.resize(1);
  panel->ComparePlayer(1, Stats(99, 99, 99, 99));
  panel->ComparePlayer(2, Stats(99, 99, 99, 99));
  StepSeconds(0.7f);
  EXPECT_EQ(panel->teamRating, 74);

  // The display rounds halves to the even neighbour.
  panel->UpdateTeamRating(72.5f);
  EXPECT_EQ(panel->teamRatingLabel->text(), "72");
  panel->UpdateTeamRating(73.5f);
  EXPECT_EQ(panel->teamRatingLabel->text(), "74");
}

// The panel follows the team size while it lives, and only then.
TEST_F(DetailCardTest, TeamStatisticsLeaveTheHolderWhenDestroyed) {
  GameObject* go = GameObject::Create("TeamStats");
  go->AddComponent<TeamStatController>();
  Step();
  Destroy(go);
  Step();
  holder->SetPlayersPerTeamGameSettings(2);  // no call into the destroyed panel
  Step();
  SUCCEED();
}

TEST_F(DetailCardTest, AnUnownedPlayerShowsItsPriceAndNoUpgrade) {
  auto player = PlayerOfRarity(1);
  ASSERT_TRUE(player);
  auto* card = DetailCard();
  ASSERT_NE(card, nullptr);
  card->player = player;
  card->Draw();
  EXPECT_EQ(TextOf(card->playerNameLabel), Culture::ToUpper(player->SecondName));
  EXPECT_EQ(TextOf(card->playerRatingLabel),
            std::to_string(UserPlayer::CreateInstance(player, 1, 1)->GetAverageStats()));
  EXPECT_TRUE(card->lockedOverlay->activeSelf());
  EXPECT_TRUE(card->purchaseButton->activeSelf());
  EXPECT_FALSE(card->upgradeButton->activeSelf());
  EXPECT_FALSE(card->GetComponent<DragCard>()->enabled());
  EXPECT_EQ(card->purchaseBtnIcon->sprite(), card->coin) << "rookies are bought with coins";
}

// Coins mode: one press spends the row's coins once and raises the rating; a refusal (too
// few coins) changes nothing; at the top level the button stays, reading the maximum.
TEST_F(DetailCardTest, AnUpgradeSpendsOnceAndARefusalChangesNothing) {
  auto player = PlayerOfRarity(1);
  ASSERT_TRUE(player);
  holder->AddPlayerQuantity(player, 1);
  auto owned = holder->ProfileData->userPlayers.at(player->Id);
  const ItemUpgradeData* row = catalogue->GetUpgradeData(1, 2);
  ASSERT_NE(row, nullptr);
  Coins() = row->Cost + 10;
  auto* card = DetailCard();
  ASSERT_NE(card, nullptr);
  card->player = player;
  card->Draw();
  EXPECT_TRUE(card->upgradeButton->activeSelf());
  EXPECT_EQ(TextOf(card->upgradeBtnLabel), PlayerDetailCardController::UpgradeText);
  EXPECT_EQ(TextOf(card->upgradeBtnCost), ItemCardController::PriceText(row->Cost));
  const int ratingBefore = owned->GetAverageStats();

  card->UpgradeButtonPressed();
  StepSeconds(0.7f);
  EXPECT_EQ(owned->TrainingLevel, 2);
  EXPECT_EQ(Coins(), 10) << "one spend per upgrade";
  EXPECT_GT(owned->GetAverageStats(), ratingBefore);
  EXPECT_EQ(TextOf(card->playerRatingLabel), std::to_string(owned->GetAverageStats()));

  // Too few coins for level 3: nothing moves.
  const std::string label = TextOf(card->playerRatingLabel);
  card->UpgradeButtonPressed();
  StepSeconds(0.7f);
  EXPECT_EQ(owned->TrainingLevel, 2);
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(TextOf(card->playerRatingLabel), label);

  owned->TrainingLevel = UserPlayer::TopTrainingLevel;
  card->Draw();
  EXPECT_TRUE(card->upgradeButton->activeSelf()) << "coins mode keeps the button at the top level";
  EXPECT_EQ(TextOf(card->upgradeBtnLabel), PlayerDetailCardController::MaxLevelText);
  EXPECT_FALSE(card->upgradeBtnCost->gameObject().activeSelf());
}

// Card-collection mode shows the button only when the cards held reach the cards needed.
TEST_F(DetailCardTest, CardCollectionModeOffersTheUpgradeByCards) {
  holder->enableGatchaSystem = true;
  auto player = PlayerOfRarity(1);
  ASSERT_TRUE(player);
  holder->AddPlayerQuantity(player, 1);
  auto owned = holder->ProfileData->userPlayers.at(player->Id);
  auto* card = DetailCard();
  ASSERT_NE(card, nullptr);
  card->player = player;
  card->Draw();
  EXPECT_FALSE(card->upgradeButton->activeSelf()) << owned->Quantity << " of " << owned->UpgradeQuantity;
  holder->AddPlayerQuantity(player, owned->UpgradeQuantity);
  Coins() = 100000;
  card->Draw();
  EXPECT_TRUE(card->upgradeButton->activeSelf());
  const int held = owned->Quantity, needed = owned->UpgradeQuantity;
  card->UpgradeButtonPressed();
  EXPECT_EQ(owned->TrainingLevel, 2);
  EXPECT_EQ(owned->Quantity, held - needed) << "the row's cards were spent once";
}

}  // namespace
}  // namespace slamvik::testing
