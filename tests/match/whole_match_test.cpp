// Whole league matches played by the computer on both sides, as the headless game plays them:
// 1v1, 2v2 and 3v3 for a few seeds, run to their end. Every frame no body holds a NaN and
// every player stays on the court, and the match camera keeps the whole ball on screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "src/match/ball_spawner.h"
#include "src/match/camera_controller.h"
#include "src/match/match_scenes.h"
#include "src/match/net_spawner.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {
namespace {

struct MatchCase {
  int playersPerTeam;
  std::vector<uint64_t> seeds;
};
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.playersPerTeam << "v" << c.playersPerTeam; }

struct MatchOutcome {
  int left = 0, right = 0;
  int baskets = 0;
  bool ended = false;
  std::string failure;  // the first broken rule, empty when none
  int ballFrames = 0, wholeBallShown = 0, ballOffCourtFrames = 0;
  std::string firstLowBallOffScreen;  // the camera lost a ball below CameraReachY
  std::string state;                  // where the match stood when the run stopped
};

class WholeMatch : public MatchTest, public ::testing::WithParamInterface<MatchCase> {
 protected:
  // Regulation, the pauses after baskets and a sudden death (which lasts until a basket, and
  // baskets are rare) fit inside this.
  static constexpr float MaxMatchSeconds = 1200;
  // The floor's ends; above the floor's top less a margin for a body sunk into it.
  static constexpr float CourtHalfLength = CourtFloorWidth / 2;
  static constexpr float LowestBodyY = CourtFloorTop - 1;
  // A ball can fly (at the ball's top speed) far above what the camera's pitch of 0.8
  // degrees per unit of height shows on a wide screen. The whole ball must be on screen in
  // nearly all frames of play; the first frame that loses a ball below this height is recorded
  // (the camera lags behind the fastest balls even there).
  static constexpr float CameraReachY = 7.5f;
  static constexpr float WholeBallShare = 0.95f;

  // Where the end walls stand.
  float WallX() const {
    auto* spawner = gc->netSpawner.get();
    return (spawner ? spawner->BasketX() : 20.0f) + CourtWallBehindBasket + CourtWallThickness;
  }

  MatchOutcome Play(uint64_t seed, int playersPerTeam) {
    Random::InitState(seed);
    LoadMatch(1, [&](BaseGameSettings& rules) { rules.SetPlayersPerTeam(playersPerTeam); });
    CreateCourtFloor();
    gc->computerPlaysUserSide = true;
    MatchOutcome out;
    ScopedConnection scored = gc->Del_Score.Subscribe([&](bool, int) { ++out.baskets; });
    const int frames = static_cast<int>(MaxMatchSeconds / Frame);
    for (int frame = 0; frame < frames; ++frame) {
      Step(1, Frame);
      if (gc->gameState == GameState::Ended) {
        out.ended = true;
        break;
      }
      if (out.failure.empty()) Check(frame, out);
    }
    out.left = gc->leftTeamScore;
    out.right = gc->rightTeamScore;
    out.state = std::string(GameStateName(gc->gameState)) + (gc->isSuddenDeath ? " in sudden death" : "") +
                (gc->isBuzzerBeaterRunning ? ", waiting for the ball" : "") + ", time scale " +
                std::to_string(Time::timeScale()) + ", pause " + std::to_string(gc->_pauseTimer) + ", limit " +
                std::to_string(gc->gameDetails->ScoreLimit()) + ", clock " + std::to_string(gc->TimeRemaining());
    return out;
  }

  void Check(int frame, MatchOutcome& out) {
    auto fail = [&](const std::string& what) { out.failure = "frame " + std::to_string(frame) + ": " + what; };
    for (const auto& player : gc->_playerGOList) {
      if (!player) continue;
      for (Rigidbody2D* body : player->GetComponentsInChildren<Rigidbody2D>()) {
        Vector2 p = body->position(), v = body->velocity();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(v.x) || !std::isfinite(v.y) ||
            !std::isfinite(body->rotation()))
          return fail("a NaN in " + body->gameObject().name());
        if (std::fabs(p.x) > CourtHalfLength || p.y < LowestBodyY)
          return fail(body->gameObject().name() + " left the court at (" + std::to_string(p.x) + ", " +
                      std::to_string(p.y) + ")");
      }
    }
    BasketBallController* ball = gc->ballRef;
    CameraController* camera = CameraController::Current();
    // Between a basket and the next kick-off the camera looks at the basket, not the ball.
    if (!ball || ball->scored || gc->_pauseTimer || gc->gameState != GameState::Playing) return;
    if (!camera || !camera->cam || camera->BallTransform.get() != &ball->gameObject()) return;
    Camera& view = *camera->cam;
    Vector3 world = ball->transform().position();
    // A ball that left the court is a fault of its own (counted, and asserted by the test
    // below), not the camera's.
    if (world.y < LowestBodyY || std::fabs(world.x) > WallX()) {
      ++out.ballOffCourtFrames;
      return;
    }
    Vector3 screen = view.WorldToScreenPoint(world);
    if (screen.z <= view.nearClipPlane()) return fail("the ball is behind the camera");
    Rect r = view.pixelRect();
    float centreMargin = std::min({screen.x - r.xMin(), r.xMax() - screen.x, screen.y - r.yMin(), r.yMax() - screen.y});
    float radius = BallSpawner::BallRadius * ball->transform().lossyScale().x * view.View().PixelsPerUnit(screen.z);
    ++out.ballFrames;
    if (centreMargin >= radius) ++out.wholeBallShown;
    if (centreMargin < 0 && world.y < CameraReachY && out.firstLowBallOffScreen.empty())
      out.firstLowBallOffScreen = "frame " + std::to_string(frame) + ": the ball at (" + std::to_string(world.x) +
                                  ", " + std::to_string(world.y) + ")";
  }
};

TEST_P(WholeMatch, RunsToTheEndOnTheCourtWithTheBallOnScreen) {
  const MatchCase& c = GetParam();
  for (uint64_t seed : c.seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    MatchOutcome out = Play(seed, c.playersPerTeam);
    RecordProperty("seed" + std::to_string(seed), std::to_string(out.left) + ":" + std::to_string(out.right));
    RecordProperty("ballOffCourtFrames" + std::to_string(seed), std::to_string(out.ballOffCourtFrames));
    RecordProperty("lowBallOffScreen" + std::to_string(seed), out.firstLowBallOffScreen);
    EXPECT_EQ(out.failure, "");
    EXPECT_TRUE(out.ended) << "score " << out.left << ":" << out.right << " after " << MaxMatchSeconds << " s, "
                           << out.state;
    EXPECT_NE(out.left, out.right) << "a match ends decided";
    // Every point came from a basket of 2 or 3.
    EXPECT_GE(out.left + out.right, 2 * out.baskets);
    EXPECT_LE(out.left + out.right, 3 * out.baskets);
    EXPECT_GE(out.wholeBallShown, WholeBallShare * static_cast<float>(out.ballFrames));
    // In play the ball never leaves the court, through the floor or past the end walls.
    EXPECT_EQ(out.ballOffCourtFrames, 0);
    // The next seed plays in a fresh runtime.
    TearDown();
    SetUp();
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WholeMatch,
                         ::testing::Values(MatchCase{1, {1, 2}}, MatchCase{2, {3, 4}}, MatchCase{3, {5, 6}}),
                         [](const auto& info) {
                           int n = info.param.playersPerTeam;
                           return std::to_string(n) + "v" + std::to_string(n);
                         });

}  // namespace
}  // namespace slamvik::testing
