/*
 * Keeps the recipe for a ball under a resource path and creates balls from it. Unless ballPrefab
 * is set directly, RegisterBallTemplate has to run before SpawnBall, which otherwise logs an error
 * and returns null. Each spawn instantiates the template, scales the new object and then passes it
 * to SetupBall.
 */
#include "src/match/ball_spawner.h"

#include "engine/core/log.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/sprite_renderer.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/match_physics.h"
#include "src/presentation/ball_effect_controller.h"
#include "src/presentation/ball_flash.h"
#include "src/presentation/ball_grounded_controller.h"
#include "src/presentation/ball_sfx_controller.h"

namespace slamvik {

namespace {
void BuildBall(GameObject& root) {
  root.SetTag("Ball");
  root.SetLayer(MatchLayers::Ball);
  auto* circle = root.AddComponent<CircleCollider2D>();
  circle->SetRadius(BallSpawner::BallRadius);
  circle->SetBounciness(BallSpawner::BallBounciness);
  auto* body = root.AddComponent<Rigidbody2D>();
  body->SetMass(BallSpawner::BallMass);
  body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
  auto* renderer = root.AddComponent<SpriteRenderer>();
  GameObject* sphere = GameObject::Create("NetSphere", &root.transform());
  sphere->AddComponent<SphereCollider>()->SetRadius(BallSpawner::BallRadius);
  // The collider, body and renderer exist by now, so the ball component can be given direct
  // references to them.
  auto* ball = root.AddComponent<BasketBallController>();
  ball->ballCollider2D = circle;
  ball->rb2d = body;
  ball->ballRenderer = renderer;
  // Looks and sounds, after the ball so that they find it when they wake.
  root.AddComponent<BallSFXController>();
  root.AddComponent<BallFlash>();
  root.AddComponent<BallEffectController>()->ballController = ball;
  root.AddComponent<BallGroundedController>()->myRigidBody = body;
}
}  // namespace

void BallSpawner::RegisterBallTemplate() {
  Resources::RegisterTemplate(BallTemplatePath, std::make_shared<Template>("Basketball", BuildBall));
}

void BallSpawner::Awake() {
  // A template set beforehand wins over the registered one.
  if (!ballPrefab) ballPrefab = Resources::LoadTemplate(BallTemplatePath);
}

GameObject* BallSpawner::SpawnBall(float x, float y, float ballScale, bool) {
  // Looks again in case the template was registered after Awake. The result is not stored in
  // ballPrefab, so each such spawn repeats the lookup.
  auto t = ballPrefab ? ballPrefab : Resources::LoadTemplate(BallTemplatePath);
  if (!t) {
    Log::Error(Log::Text("No ball template under '", BallTemplatePath, "'; no ball spawned"));
    return nullptr;
  }
  GameObject* ball = Instantiate(*t, Vector3{x, y, 0}, Quaternion::identity());
  // The scale applies to the template's radius: a ballScale of 0.8 makes the 0.5 radius 0.4 world
  // units.
  ball->transform().SetLocalScale({ballScale, ballScale, 0.1f});
  SetupBall(ball);
  return ball;
}

}  // namespace slamvik
