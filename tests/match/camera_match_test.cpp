// The match camera in the match scene: it keeps the ball on screen through a simulated minute
// of play (a stand-in player carrying, throwing and dunking a physics ball between the two
// baskets, with the match's kick-offs, baskets, shakes and dunk zooms), and a basket starts the
// camera's shake and zoom.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/random.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/screen.h"
#include "src/match/ballistic_trajectory.h"
#include "src/match/camera_controller.h"
#include "tests/match/basket_fixture.h"

namespace slamvik::testing {
namespace {

using Brendor::Physics::BallisticTrajectory;

// A player stand-in: a transform on the floor with a head, run by a script. It runs to a loose
// ball, takes it, carries it towards the other side's basket and throws it from a spot drawn
// for each possession, or runs under the basket, jumps and drops it through the hoop.
class StandInPlayer {
 public:
  static constexpr float Speed = 6;          // units per second of game time
  static constexpr float HeadHeight = 2.6f;  // above the floor
  static constexpr float ReachBelowHead = 0.4f;
  static constexpr float HandAhead = 0.6f;

  StandInPlayer(float floorY, NetController* left, NetController* right) : floorY_(floorY), left_(left), right_(right) {
    root_ = GameObject::Create("StandInPlayer");
    root_->transform().SetPosition({-3, floorY, 0});
    head_ = GameObject::Create("Head", &root_->transform());
    head_->transform().SetLocalPosition({0, HeadHeight, 0});
  }

  Transform& head() const { return head_->transform(); }
  int throws = 0, dunks = 0;

  // One frame of the script, before the frame runs. `held`: the match holds the players
  // (after a basket, until the next kick-off).
  void Tick(BasketBallController* ball, bool held, float dt) {
    if (!ball || held) {
      state_ = State::Chase;
      MoveTowards(root_->transform().position().x, floorY_, dt);
      return;
    }
    cooldown_ -= dt;
    Rigidbody2D* body = ball->GetComponent<Rigidbody2D>();
    Vector3 at = root_->transform().position();
    Vector3 b = ball->transform().position();
    switch (state_) {
      case State::Chase:
        MoveTowards(b.x, floorY_, dt);
        if (cooldown_ <= 0 && std::fabs(b.x - at.x) < 1 && b.y < hand().y + 1.5f) {
          state_ = State::Carry;
          body->SetBodyType(RigidbodyType2D::Kinematic);
          attackRight_ = !attackRight_;
          dunk_ = Random::Range(0, 3) == 0;
          float dir = attackRight_ ? 1.0f : -1.0f;
          spot_ =
              dunk_ ? Target()->hoopAnchor->transform().position().x - dir * 1.5f : dir * Random::Range(-7.0f, 6.0f);
        }
        break;
      case State::Carry:
        if (MoveTowards(spot_, floorY_, dt)) {
          if (dunk_) {
            state_ = State::Jump;
          } else {
            Release(ball, body, Throw(hand()));
            ++throws;
          }
        }
        break;
      case State::Jump: {
        // The hand 1.2 over the hoop's centre (the anchor is the rim's front).
        float dir = attackRight_ ? 1.0f : -1.0f;
        Vector3 hoop = Target()->hoopAnchor->transform().position();
        float rootX = hoop.x + dir * (0.7f - HandAhead);
        float rootY = hoop.y + 1.2f - HeadHeight + ReachBelowHead;
        if (MoveTowards(rootX, rootY, dt, 2)) {
          Release(ball, body, {0, -2});
          ++dunks;
        }
        break;
      }
    }
    if (state_ == State::Carry || state_ == State::Jump) {
      body->SetVelocity({});
      ball->transform().SetPosition(hand());
    }
  }

 private:
  enum class State { Chase, Carry, Jump };

  NetController* Target() const { return attackRight_ ? right_ : left_; }
  Vector3 hand() const {
    return head().position() + Vector3{attackRight_ ? HandAhead : -HandAhead, -ReachBelowHead, 0};
  }
  Vector2 Throw(Vector3 from) const {
    Vector3 target = Target()->throwTargetTransform->transform().position();
    Vector3 v = BallisticTrajectory::HitTargetByAngle(from, target, {0, -9.81f, 0}, Random::Range(45.0f, 68.0f));
    if (v == Vector3::zero()) v = {attackRight_ ? 6.0f : -6.0f, 9, 0};
    return {v.x, v.y};
  }
  void Release(BasketBallController* ball, Rigidbody2D* body, Vector2 velocity) {
    body->SetBodyType(RigidbodyType2D::Dynamic);
    ball->transform().SetPosition(hand());
    body->SetVelocity(velocity);
    state_ = State::Chase;
    cooldown_ = 1;
  }
  // True once there.
  bool MoveTowards(float x, float y, float dt, float speedScale = 1) {
    Vector3 p = root_->transform().position();
    Vector3 to = Vector3::MoveTowards(p, {x, y, 0}, Speed * speedScale * dt);
    root_->transform().SetPosition(to);
    return Vector3::Distance(to, {x, y, 0}) < 0.05f;
  }

  float floorY_;
  NetController* left_;
  NetController* right_;
  GameObject* root_;
  GameObject* head_;
  State state_ = State::Chase;
  bool attackRight_ = false;
  bool dunk_ = false;
  float spot_ = 0;
  float cooldown_ = 0;
};

struct ScreenCase {
  const char* name;
  int width, height;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name << " " << c.width << "x" << c.height; }

class CameraMatchTest : public BasketTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  static constexpr float WallX = 17;

  // The camera reads the screen when the scene starts.
  void ArrangeProcess() override { Screen::SetSize(GetParam().width, GetParam().height); }
  void SetUp() override {
    BasketTest::SetUp();
    camera = CameraController::Current();
    ASSERT_NE(camera, nullptr);
  }

  // The court the court scene will have: a floor and an end wall behind each basket.
  void BuildCourt() {
    GameObject* floor = GameObject::Create("Floor");
    floor->SetTag("Ground");
    floor->transform().SetPosition({0, FloorY - 1, 0});
    floor->AddComponent<BoxCollider2D>()->SetSize({2 * WallX + 2, 2});
    for (float x : {-WallX, WallX}) {
      GameObject* wall = GameObject::Create("Wall");
      wall->SetTag("Wall");
      wall->transform().SetPosition({x, 5, 0});
      wall->AddComponent<BoxCollider2D>()->SetSize({1, 20});
    }
  }
  // The kick-off ball gets a physics body, as the ball's template will give it.
  static void AddBallBody(BasketBallController* ball) {
    if (!ball || ball->GetComponent<Rigidbody2D>()) return;
    auto* circle = ball->gameObject().AddComponent<CircleCollider2D>();
    circle->SetRadius(0.5f);
    circle->SetBounciness(0.6f);
    auto* body = ball->gameObject().AddComponent<Rigidbody2D>();
    body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
  }

  CameraController* camera = nullptr;
};

TEST_P(CameraMatchTest, KeepsTheBallOnScreenForAMinute) {
  gc->_useTimelimit = false;  // a minute of play, whatever the rules' clock
  // The stand-in plays alone: the match's own players would take the ball from it. They fell
  // off this floorless court during the count-in, and the camera with them: it settles first.
  gc->spawnLeftTeam = gc->spawnRightTeam = false;
  gc->ClearPlayers();
  // The script's own draws, whatever the set-up drew before it.
  Random::InitState(2024);
  BuildCourt();
  NetController* right = SpawnBasket(NetType::Simple, true);
  NetController* left = SpawnBasket(NetType::Simple, false);
  ASSERT_TRUE(right && left);
  AddBallBody(gc->ballRef);
  ScopedConnection kickOffs = gc->Del_BallSpawned.Subscribe([this] { AddBallBody(gc->ballRef); });
  int shakes = 0;
  ScopedConnection shaken = camera->Del_OnScreenShake.Subscribe([&] { ++shakes; });

  StandInPlayer player(FloorY, left, right);
  camera->SetPlayerPositionTransform(&player.head());
  Camera& view = *camera->cam;
  Step(120, Frame);

  int framesWithBall = 0, zoomFrames = 0;
  float minX = 0, maxX = 0, maxY = -10, worstMargin = 1e9f;
  std::string worstAt;
  const int frames = 60 * 60;
  for (int frame = 0; frame < frames; ++frame) {
    player.Tick(gc->ballRef, gc->_pauseTimer, Time::timeScale() * Frame);
    Step(1, Frame);
    BasketBallController* ball = gc->ballRef;
    if (!ball || camera->BallTransform.get() != &ball->gameObject()) continue;
    ++framesWithBall;
    if (camera->dunkZoom) ++zoomFrames;
    Vector3 world = ball->transform().position();
    minX = std::min(minX, world.x);
    maxX = std::max(maxX, world.x);
    maxY = std::max(maxY, world.y);

    // The whole ball, not only its centre, inside the viewport.
    Vector3 screen = view.WorldToScreenPoint(world);
    ASSERT_GT(screen.z, view.nearClipPlane());
    float radius = BallRadius * view.View().PixelsPerUnit(screen.z);
    Rect r = view.pixelRect();
    float margin =
        std::min({screen.x - r.xMin(), r.xMax() - screen.x, screen.y - r.yMin(), r.yMax() - screen.y}) - radius;
    if (margin < worstMargin) {
      worstMargin = margin;
      worstAt = "frame " + std::to_string(frame) + " ball (" + std::to_string(world.x) + ", " +
                std::to_string(world.y) + ") screen (" + std::to_string(screen.x) + ", " + std::to_string(screen.y) +
                ")" + (camera->dunkZoom ? " zoomed" : "");
    }
  }
  RecordProperty("worstMargin", std::to_string(worstMargin));
  EXPECT_GE(worstMargin, 0) << worstAt;

  // The minute had what the camera must follow: play from basket to basket, high throws,
  // baskets with their shakes and dunk zooms.
  EXPECT_GT(framesWithBall, frames / 2);
  EXPECT_LT(minX, -9);
  EXPECT_GT(maxX, 9);
  EXPECT_GT(maxY, 6);
  EXPECT_GE(player.throws, 3);
  EXPECT_GE(player.dunks, 1);
  EXPECT_GE(scores, 2);  // baskets happened (how many depends on chaotic bounces)
  EXPECT_EQ(shakes, scores);
  EXPECT_GT(zoomFrames, 60);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraMatchTest,
                         ::testing::Values(ScreenCase{"Screen16x9", 1280, 720}, ScreenCase{"Phone19x9", 2340, 1080},
                                           ScreenCase{"Phone2x1", 2160, 1080}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

// What a basket asks of the camera: a shake of 0.25 for 1 to 2 s and a dunk zoom on the hoop;
// the next kick-off drops the basket and follows the new ball.
TEST_P(CameraMatchTest, ABasketShakesAndZoomsOnTheHoop) {
  NetController* net = SpawnBasket(NetType::Simple, true);
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(camera->BallTransform.get(), &gc->ballRef->gameObject());
  int shakes = 0;
  ScopedConnection shaken = camera->Del_OnScreenShake.Subscribe([&] { ++shakes; });

  ASSERT_TRUE(gc->TryTeamScored(InPlayTeam::Right, net));
  EXPECT_EQ(shakes, 1);
  EXPECT_FLOAT_EQ(camera->shakeAmount, 0.25f);
  EXPECT_GE(camera->shakeDuration, 1);
  EXPECT_LE(camera->shakeDuration, 2);
  EXPECT_TRUE(camera->dunkZoom);
  EXPECT_EQ(camera->netAnchorTransform.get(), net->hoopAnchor.get());
  EXPECT_FLOAT_EQ(camera->dunkZoomValue, 25);
  EXPECT_FLOAT_EQ(camera->playerNetSplit, 0.5f);

  // The next kick-off: a new ball, the basket dropped.
  ASSERT_TRUE(StepToState(GameState::WaitingToStart));
  ASSERT_TRUE(StepToState(GameState::Playing));
  EXPECT_EQ(camera->netAnchorTransform.get(), nullptr);
  EXPECT_FALSE(camera->dunkZoom);
  ASSERT_NE(gc->ballRef, nullptr);
  EXPECT_EQ(camera->BallTransform.get(), &gc->ballRef->gameObject());
}

}  // namespace
}  // namespace slamvik::testing
