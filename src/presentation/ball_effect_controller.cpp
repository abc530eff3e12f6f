/*
 * Dresses the ball in two steps: Awake settles the references and reads the ball's type and golden
 * flag from the profile, and Start uses them to look up effects, material and shine. Trail and
 * idle effects are created once under the container, while the impact templates are kept and
 * instantiated on each ground hit or basket. Without a profile or match ball the type stays empty
 * and the look-ups by type are skipped.
 */
#include "src/presentation/ball_effect_controller.h"

#include "engine/core/log.h"
#include "engine/physics/collision_2d.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/trail_renderer.h"
#include "src/match/basket_ball_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"

namespace slamvik {

namespace {
constexpr int ShineOrderAboveBall = 1;
}  // namespace

std::string BallEffectController::BallTypeOf(std::string_view shortCode) {
  // Only the first "_" cuts: "Ball_Fire_2" gives "Fire_2".
  size_t cut = shortCode.find('_');
  return std::string(cut == std::string_view::npos ? shortCode : shortCode.substr(cut + 1));
}

void BallEffectController::Awake() {
  // References already set are kept; only the empty ones are filled in.
  if (!ballController) ballController = GetComponent<BasketBallController>();
  if (!trailRenderer) trailRenderer = GetComponent<TrailRenderer>();
  if (!container) container = GameObject::Create("Effects", &transform());
  MainGameDataHolder* holder = MainGameDataHolder::HasCurrent() ? MainGameDataHolder::Current() : nullptr;
  OfflineProfileData* profile = holder ? holder->ProfileData.get() : nullptr;
  if (profile && profile->matchBall) {
    ballType = BallTypeOf(profile->matchBall->ShortCode);
    golden_ = profile->matchBall->GoldenEffect;
  }
  if (BasketBallController* ball = ballController) Listen(ball->Del_OnScored, [this](bool left) { OnScored(left); });
}

void BallEffectController::Start() {
  if (ItemCollection* catalogue = ItemCollection::HasCurrent() ? ItemCollection::Current() : nullptr;
      catalogue && !ballType.empty()) {
    // Each template may come back empty, so each is tested where it is used.
    trail = catalogue->GetEffectTemplate(ballType + "_Trail");
    groundImpact = catalogue->GetEffectTemplate(ballType + "_Ground");
    scoreImpact = catalogue->GetEffectTemplate(ballType + "_Score");
    idle = catalogue->GetEffectTemplate(ballType + "_Idle");
  }
  if (TrailRenderer* t = trailRenderer; t && !ballType.empty()) {
    // The gradient is changed only together with the material, so a type without its own material
    // leaves the trail as it was.
    if (auto material = Material::Load("Materials/Mat_" + ballType)) {
      t->SetSharedMaterial(material);
      t->colorGradient = rainbow_gradient;
    }
  }
  if (GameObject* holder = container) {
    if (trail) Instantiate(*trail, &holder->transform());
    if (idle) Instantiate(*idle, &holder->transform());
  }
  if (golden_ && !shineFX) {
    GameObject* shine = GameObject::Create("shineFX", &transform());
    auto* sprite = shine->AddComponent<SpriteRenderer>();
    sprite->SetSprite(SpriteSheets::Find(EffectsSheet, ShineSprite));
    // The shine takes the ball's sorting layer, since orders compare only within one layer, and
    // the next order up: a ball at 5 puts the shine at 6.
    if (auto* ballPicture = GetComponent<SpriteRenderer>()) {
      sprite->SetSortingLayerID(ballPicture->sortingLayerID());
      sprite->SetSortingOrder(ballPicture->sortingOrder() + ShineOrderAboveBall);
    }
    if (!sprite->sprite()) Log::Warning("The golden ball's shine sprite 'Effects#Shine' is missing; no shine drawn");
    shineFX = shine;
  }
  // Also hides a shine that was already set when the ball is not golden.
  if (GameObject* shine = shineFX) shine->SetActive(golden_);
}

// The made container is a child of the ball and would turn with it, so its rotation is set again
// on each physics step. At a half turn the z component is 1, which gives just -1 degree.
void BallEffectController::FixedUpdate() {
  // Minus the rotation's z component taken as degrees: near upright whatever the spin.
  if (GameObject* holder = container)
    holder->transform().SetRotation(Quaternion::Euler(0, 0, -transform().rotation().z));
}

void BallEffectController::OnCollisionEnter2D(const Collision2D& collision) {
  // The contact list must hold something before front() is read below.
  if (!groundImpact || !collision.CompareTag("Ground") || collision.contacts.empty() || !collision.gameObject) return;
  Vector2 at = collision.contacts.front().point;
  // Parented to the ground object rather than the ball, so the effect does not travel on with the
  // ball.
  Instantiate(*groundImpact, Vector3{at.x, at.y, 0}, Quaternion::identity(), &collision.gameObject->transform());
}

void BallEffectController::OnScored(bool lefTeamScored) {
  GameplayController* gc = GameplayController::Current();
  if (!scoreImpact || !gc) return;
  // A team scores in the opposite net, so a left-team basket shows at the right one.
  GameObject* net = lefTeamScored ? gc->rightNetTarget.get() : gc->leftNetTarget.get();
  if (net) Instantiate(*scoreImpact, &net->transform());
}

}  // namespace slamvik
