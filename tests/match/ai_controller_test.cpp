// The computer players: the skill and style they take from the profile and the score, the
// press and pause ranges of a skill, and in a 1v1 match a holder with a clear path that goes
// to its basket and scores, and a defender that chases the user's holder.

#include "src/match/ai_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include "engine/physics/rigidbody_2d.h"
#include "src/match/dunk_arm_controller.h"
#include "src/match/match_scenes.h"
#include "src/match/player_controller.h"
#include "src/match/team_ai_controller.h"
#include "src/profile/player.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

// ---- skill and style from the profile ----

TEST(AIExperienceSkill, FollowsTheXPBandsAndJoinsThemFrom792To950) {
  struct Case {
    float xp, expected;
  };
  for (Case c : {Case{-5, 1}, Case{0, 0.1f}, Case{149.9f, 1.9987f}, Case{150, 2}, Case{249.99f, 2.9999f},
                 Case{400, 3.5f}, Case{600, 4.4545f}, Case{791, 5.9924f}, Case{792, 6}, Case{871, 6.5f},
                 Case{949.9f, 6.9994f}, Case{950, 7}, Case{100000, 7}})
    EXPECT_NEAR(AI_Controller::ExperienceSkillPart(c.xp), c.expected, 1e-3f) << "XP " << c.xp;
  EXPECT_EQ(AI_Controller::ExperienceSkillPart(std::nanf("")), 1) << "an unreadable XP counts as none";
}

struct ProfileCase {
  const char* name;
  int xp, played, won, level;
  bool facingLeft;
  int rightScore, leftScore;  // at the spawn
  float skill;
  AIPlayStyle style;
};
void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }

class AISkillFromProfile : public MatchTest, public ::testing::WithParamInterface<ProfileCase> {
 protected:
  // A computer control on an actor with a bare motor whose four stats are 75 (stat part 4).
  AI_Controller* Spawn(const ProfileCase& c) {
    holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
    UserProfile& p = *holder->ProfileData->userProfile;
    p.currentXP = c.xp;
    p.gamesPlayed = c.played;
    p.gamesWon = c.won;
    p.userLevel = c.level;
    GameObject* actor = GameObject::Create("Actor");
    actor->transform().SetLocalScale({c.facingLeft ? -1.0f : 1.0f, 1, 1});
    auto* motor = GameObject::Create("Body", &actor->transform())->AddComponent<PlayerMotor>();
    motor->facingLeft = c.facingLeft;
    motor->Speed = motor->Jumping = motor->Handling = motor->Shooting = 75;
    auto* ai = actor->AddComponent<AI_Controller>();
    if (c.rightScore || c.leftScore) {
      // Only the score is read from a match here.
      auto* match = GameObject::Create("Match")->AddComponent<GameplayController>();
      match->rightTeamScore = c.rightScore;
      match->leftTeamScore = c.leftScore;
      match->_currentGameTime = 120;
    }
    Step(1, Frame);
    return ai;
  }
};

TEST_P(AISkillFromProfile, SkillAndStyle) {
  const ProfileCase& c = GetParam();
  AI_Controller* ai = Spawn(c);
  EXPECT_NEAR(ai->AISkillLevel, c.skill, 1e-3f);
  EXPECT_EQ(ai->aiPlayStyle, c.style);
  EXPECT_GE(ai->AISkillLevel, 0.1f);
  EXPECT_LE(ai->AISkillLevel, ai->maxAISkillLevel);
  if (c.facingLeft) {
    EXPECT_TRUE(holder->isOpponentPlayStyleStored) << "the first opponent's style is kept for the run";
    EXPECT_EQ(holder->opponentAIPlayStyle, c.style);
  }
}

// Skill = 0.2 x 4 (the stats) + 0.8 x the experience part (+3 against a user who wins more
// than 3 games in 4 of at least 6), clamped to 0.1..7.1, then a tenth of the score boost.
INSTANTIATE_TEST_SUITE_P(
    Profiles, AISkillFromProfile,
    ::testing::Values(
        ProfileCase{"NewUser", 0, 0, 0, 1, true, 0, 0, 0.88f, AIPlayStyle::NormalShooter},
        ProfileCase{"FiveGamesAllWonNoBonus", 150, 5, 5, 1, true, 0, 0, 2.4f, AIPlayStyle::NormalShooter},
        ProfileCase{"WonEveryOneOfTen", 150, 10, 10, 1, true, 0, 0, 4.8f, AIPlayStyle::NormalShooter},
        ProfileCase{"WonEveryOneOfTenUserSide", 150, 10, 10, 1, false, 0, 0, 2.4f, AIPlayStyle::NormalShooter},
        ProfileCase{"BetweenTheUpperBands", 871, 0, 0, 1, true, 0, 0, 6.0f, AIPlayStyle::NormalShooter},
        ProfileCase{"TopExperienceAndWinsClamped", 5000, 10, 9, 1, true, 0, 0, 7.1f, AIPlayStyle::AlwaysShooter},
        ProfileCase{"WinsSevenInTen", 0, 10, 7, 1, true, 0, 0, 0.88f, AIPlayStyle::OftenShooter},
        ProfileCase{"WinsNone", 0, 10, 0, 1, true, 0, 0, 0.88f, AIPlayStyle::NeverShooter},
        ProfileCase{"WinsOneInSixteen", 0, 16, 1, 1, true, 0, 0, 0.88f, AIPlayStyle::RareShooter},
        ProfileCase{"HighLevelKeepsTheStyle", 0, 0, 0, 500, true, 0, 0, 0.88f, AIPlayStyle::NormalShooter},
        ProfileCase{"LeadingEightToNothing", 0, 0, 0, 1, true, 8, 0, 0.68f, AIPlayStyle::NormalShooter},
        ProfileCase{"TrailingByTwelveCapped", 0, 0, 0, 1, true, 0, 12, 1.18f, AIPlayStyle::NormalShooter},
        ProfileCase{"LeadingByThreeNoChange", 0, 0, 0, 1, true, 3, 0, 0.88f, AIPlayStyle::NormalShooter}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AISkillFromProfile, AStoredStyleAppliesToLaterOpponentsWithItsTimers) {
  holder = GameObject::Create("MainGameDataHolder")->AddComponent<MainGameDataHolder>();
  holder->StoreOpponentAIPlayStyle(AIPlayStyle::AlwaysShooter);
  holder->ProfileData->userProfile->gamesPlayed = 10;
  GameObject* actor = GameObject::Create("Actor");
  actor->transform().SetLocalScale({-1, 1, 1});
  GameObject::Create("Body", &actor->transform())->AddComponent<PlayerMotor>()->facingLeft = true;
  auto* ai = actor->AddComponent<AI_Controller>();
  Step(1, Frame);
  EXPECT_EQ(ai->aiPlayStyle, AIPlayStyle::AlwaysShooter) << "not the NeverShooter the win ratio would give";
  EXPECT_FLOAT_EQ(ai->minShootingInterval, 0.14f);
  EXPECT_FLOAT_EQ(ai->maxShootingInterval, 0.3f);
  EXPECT_FLOAT_EQ(ai->minShootingDistance, 6);
  EXPECT_FLOAT_EQ(ai->maxShootingDistance, 26);
  EXPECT_TRUE(ai->usePreDefinedChargeThrowTime);
  // Ten times the OftenShooter's fixed charge, which is 0.35 s at no skill and 0 at 7.1.
  EXPECT_NEAR(ai->preDefinedChargeThrowTime, 10 * 0.35f * (1 - ai->AISkillLevel / 7.1f), 1e-4f);
}

// ---- press and pause ranges ----

class AIControl : public RuntimeTest {
 protected:
  AI_Controller* Make() { return GameObject::Create("Actor")->AddComponent<AI_Controller>(); }
};

TEST_F(AIControl, HigherSkillPressesLongerAndPausesShorterWithinTheRanges) {
  AI_Controller& easy = *Make();
  AI_Controller& hard = *Make();
  easy.SetDifficulty(0.1f);
  hard.SetDifficulty(8);  // above the top: played just below it
  EXPECT_NEAR(hard.adjustedAISkillLevel, 0.1f, 1e-5f);
  for (AI_Controller* ai : {&easy, &hard}) {
    EXPECT_GT(ai->downLowLimit, 0);
    EXPECT_LE(ai->downLowLimit, ai->downHighLimit);
    EXPECT_GT(ai->upLowLimit, 0);
    EXPECT_LE(ai->upLowLimit, ai->upHighLimit);
  }
  EXPECT_GT(hard.downLowLimit, easy.downLowLimit);
  EXPECT_LT(hard.upHighLimit, easy.upHighLimit);

  AI_Controller& broken = *Make();
  broken.maxAISkillLevel = 0;  // a template without a top skill must not divide by it
  broken.SetDifficulty(0);
  EXPECT_TRUE(std::isfinite(broken.downLowLimit) && std::isfinite(broken.upHighLimit));
}

TEST_F(AIControl, RecentResultsScaleTheTeamTimersOnlyForARecordWithoutWins) {
  TeamAIController& team = *GameObject::Create("Team")->AddComponent<TeamAIController>();
  team.ApplyRecentResults(4, 0);  // every match lost by the user: loss part 1
  EXPECT_FLOAT_EQ(team.upEasyHigh, 1);
  team.ApplyRecentResults(4, 2);  // whole-number ratios: loss part 0, nothing scaled
  EXPECT_FLOAT_EQ(team.upEasyHigh, 1);
  team.ApplyRecentResults(0, 0);  // no results: no division
  EXPECT_FLOAT_EQ(team.downHardHigh, 0.3f);
}

TEST_F(AIControl, ZoneRadiusIsTheHalfCourtOverThePlayersAndNeverDividesByZero) {
  AI_Controller& ai = *Make();
  ai.SetZoningDetails(2);
  EXPECT_FLOAT_EQ(ai.zoneRadius, 8);
  ai.SetZoningDetails(0);
  EXPECT_FLOAT_EQ(ai.zoneRadius, 16);
}

// ---- in a match ----

class AIInMatch : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    LoadMatch();
    CreateCourtFloor();
    ASSERT_TRUE(StepToState(GameState::Playing));
    ASSERT_EQ(gc->_playerGOList.size(), 2u);
    user = Motor(0);
    opponent = Motor(1);
    ASSERT_FALSE(user->facingLeft);
    ASSERT_TRUE(opponent->facingLeft);
    // Both players stand and can move.
    ASSERT_TRUE(StepUntil([&] { return opponent->canMove && opponent->Grounded() && user->Grounded(); }, 3));
  }
  PlayerMotor* Motor(size_t index) const { return gc->_playerGOList.at(index)->GetComponentInChildren<PlayerMotor>(); }
  AI_Controller* AI(PlayerMotor* m) const { return m->GetComponentInParent<AI_Controller>(); }
  float X(PlayerMotor* m) const { return m->Rigidbody()->position().x; }
  void Give(PlayerMotor* m) {
    ASSERT_TRUE(StepUntil(
        [&] { return ball()->BasketBallCollider_OnBallGrabbed(m, m->dunkArmController->myHandTransform); }, 2));
    ASSERT_TRUE(m->hasBall);
  }
  // Moves a player by dx along the court: its body's object carries the limbs.
  void Shift(PlayerMotor* m, float dx) {
    Vector3 p = m->transform().position();
    m->transform().SetPosition({p.x + dx, p.y, p.z});
    for (Rigidbody2D* body : m->transform().parent()->gameObject().GetComponentsInChildren<Rigidbody2D>())
      body->SetVelocity({0, 0});
    Step(1, Frame);
  }

  PlayerMotor* user = nullptr;
  PlayerMotor* opponent = nullptr;
};

// The computer's holder, with the user's player out of its way behind it and its side's throws
// held by the cool-down, hops to the left basket and dunks.
TEST_F(AIInMatch, AHolderWithAClearPathReachesItsBasketAndDunks) {
  gc->maxThrowCoolTimeForAIPlayer = 1000;
  gc->throwCoolTimeForAIPlayer = 0;
  bool dunk = false;
  ScopedConnection scoredBy = gc->Del_Score.Subscribe([&](bool isDunk, int) { dunk = isDunk; });
  user->SetCanMove(false);
  Shift(user, 14 - X(user));
  Give(opponent);
  AI_Controller* ai = AI(opponent);
  ASSERT_TRUE(ai && ai->enabled());
  float nearest = X(opponent);
  bool scored = StepUntil(
      [&] {
        if (opponent->Rigidbody()) nearest = std::min(nearest, X(opponent));
        return gc->rightTeamScore > 0;
      },
      30);
  EXPECT_LT(nearest, ai->LHSNetThresholdx + 3) << "it went to its basket";
  EXPECT_TRUE(scored) << "score " << gc->leftTeamScore << ":" << gc->rightTeamScore;
  EXPECT_TRUE(dunk);
  EXPECT_EQ(gc->leftTeamScore, 0);
}

// The user's player holds the ball and stands; the computer's defender goes after it.
TEST_F(AIInMatch, ADefenderChasesTheHolder) {
  Shift(user, -8 - X(user));
  Give(user);
  user->SetCanMove(false);  // the holder stays where it is
  const float start = std::fabs(X(opponent) - X(user));
  ASSERT_GT(start, 8);
  float closest = start;
  StepUntil(
      [&] {
        if (!user->hasBall) return true;  // taken
        closest = std::min(closest, std::fabs(X(opponent) - X(user)));
        return false;
      },
      8);
  EXPECT_TRUE(!user->hasBall || closest < 2.5f) << "closest " << closest << " from " << start;
  EXPECT_FLOAT_EQ(AI(opponent)->_targetPositionX, AI(opponent)->_ballPositionX) << "its target is the ball";
}

// The user's controlled player runs its computer control only for its start: holding the ball
// in shooting range, it neither hops nor charges a throw the user never asked for (a charge
// that, left behind, would never be released and would throw from where it moved the player).
TEST_F(AIInMatch, TheComputerControlOfTheUsersPlayerNeitherHopsNorCharges) {
  AI_Controller* ai = AI(user);
  ASSERT_TRUE(ai);
  Shift(user, ai->RHSNetThresholdx - 5 - X(user));
  Give(user);
  gc->userPlayerCanThrow = true;
  ai->shootingIntervalTimer = 0;
  ai->SetEnabled(true);
  ASSERT_TRUE(user->GetComponentInParent<PlayerController>()->enabled());
  const float x = X(user);
  bool charged = false;
  StepUntil(
      [&] {
        charged = charged || user->chargingThrow;
        return false;
      },
      0.5f);
  EXPECT_FALSE(charged);
  EXPECT_NEAR(X(user), x, 0.05f);
}

}  // namespace
}  // namespace slamvik::testing
