#pragma once
// A league match kicked off in "Gamescene" with baskets placed the way the spawner places
// them, and a stand-in ball: a plain physics circle on layer 10 tagged "Ball" with the ball
// component and a sphere for the cloth net, made the match's ball. The match's own baskets
// are removed at the start: each test places the ones it needs where the match would.

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/sphere_collider.h"
#include "src/match/backboard_controller.h"
#include "src/match/basket_template_builder.h"
#include "src/match/net_controller.h"
#include "src/match/net_trigger.h"
#include "tests/match/match_fixture.h"

namespace slamvik::testing {

// Counts the errors logged while it lives, and keeps them off the test output.
class LoggedErrors {
 public:
  LoggedErrors() {
    Log::SetEchoToStderr(false);
    connection_ = Log::OnMessage().Subscribe([this](LogLevel level, const std::string& text) {
      if (level != LogLevel::Error) return;
      ++count;
      last = text;
    });
  }
  ~LoggedErrors() { Log::SetEchoToStderr(true); }
  int count = 0;
  std::string last;

 private:
  ScopedConnection connection_;
};

class BasketTest : public MatchTest {
 protected:
  static constexpr float BallRadius = 0.45f;
  static constexpr float CourtX = 12, FloorY = -3.5f;

  void SetUp() override {
    MatchTest::SetUp();
    Resources::AddContentRoot(std::filesystem::path(SLAMVIK_SOURCE_DIR) / "content");
    Resources::AddContentRoot(SLAMVIK_CONTENT_BAKED_DIR);
    LoadMatch();
    KickOff();
    for (Ref<GameObject>* target : {&gc->leftNetTarget, &gc->rightNetTarget}) {
      if (*target && (*target)->transform().parent()) Destroy(&(*target)->transform().parent()->gameObject());
      target->reset();
    }
    scoreConnection = gc->Del_Score.Subscribe([this](bool dunk, int) {
      ++scores;
      lastWasDunk = dunk;
    });
    breakConnection = gc->Del_BackboardBreak.Subscribe([this] { ++boardBreaks; });
  }
  void TearDown() override {
    scoreConnection.Disconnect();
    breakConnection.Disconnect();
    MatchTest::TearDown();
  }

  // As the spawner places a basket: turned about the vertical to face the court (-90 degrees
  // on the right), on the floor, and given its side. Steps until it has started.
  NetController* SpawnBasket(NetType type = NetType::Simple, bool right = true) {
    auto t = Resources::LoadTemplate(BasketTemplateBuilder::BasketTemplatePath(type));
    if (!t) return nullptr;
    GameObject* go =
        Instantiate(*t, {right ? CourtX : -CourtX, FloorY, 0}, Quaternion::Euler(0, right ? -90.0f : 90.0f, 0));
    auto* net = go->GetComponentInChildren<NetController>();
    net->SetFacingDirection(right ? InPlayTeam::Right : InPlayTeam::Left);
    (right ? gc->rightNetTarget : gc->leftNetTarget) = net->throwTargetTransform;
    Step(2, Frame);
    return net;
  }

  // Replaces the match's ball with a stand-in at `at`, as a kick-off does.
  BasketBallController* Ball(Vector2 at, Vector2 velocity = {}) {
    if (gc->ballRef) Destroy(&gc->ballRef->gameObject());
    GameObject* go = GameObject::Create("Basketball");
    go->SetTag("Ball");
    go->SetLayer(10);
    go->transform().SetPosition(at);
    go->AddComponent<CircleCollider2D>()->SetRadius(BallRadius);
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
    body->SetVelocity(velocity);
    GameObject* sphere = GameObject::Create("NetSphere", &go->transform());
    sphere->AddComponent<SphereCollider>()->SetRadius(BallRadius);
    auto* ball = go->AddComponent<BasketBallController>();
    gc->ballRef = ball;
    gc->Del_BallSpawned.Raise();
    return ball;
  }
  // Puts the ball somewhere else at rest.
  void Place(BasketBallController* ball, Vector2 at, Vector2 velocity = {}) {
    ball->transform().SetPosition(at);
    ball->GetComponent<Rigidbody2D>()->SetVelocity(velocity);
  }

  static Vector3 HoopCentre(NetController* net) { return net->dunkNetAuraPos->transform().position(); }
  static float Height(NetTrigger* trigger) { return trigger->transform().position().y; }

  ScopedConnection scoreConnection, breakConnection;
  int scores = 0;
  bool lastWasDunk = false;
  int boardBreaks = 0;
};

}  // namespace slamvik::testing
