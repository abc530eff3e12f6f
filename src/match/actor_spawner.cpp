/*
 * Builds a match player from a template and makes it ready to play. SpawnActor and
 * SpawnMiniGameActor only work out an x; SpawnActorAt picks the template, places, scales and draws
 * the player, then passes it to SetupActor for control, mass, stats and head size. The order
 * matters: the facing is stored as the sign of the horizontal scale, which SetupActor reads back,
 * and the joints setter is called once before the scaling and once after all the set-up.
 */
#include "src/match/actor_spawner.h"

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/match/ai_controller.h"
#include "src/match/gameplay_controller.h"
#include "src/match/player_controller.h"
#include "src/match/player_joints_setter.h"
#include "src/match/player_look_rig.h"
#include "src/match/player_motor.h"
#include "src/match/player_rig.h"
#include "src/match/ui_player_controller.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_player.h"
#include "src/profile/user_team.h"

namespace slamvik {

namespace {
// An empty result sends SpawnActorAt to the average template.
std::shared_ptr<const Template> BodyTypeTemplate(const UserPlayer* userPlayer) {
  if (!userPlayer || !userPlayer->player) return nullptr;
  return Resources::LoadTemplate(PlayerTemplatePathFor(Player::BodyTypeName(userPlayer->player->BodyType_)));
}

// The catalogue player's size; 1 without one or for an unset size.
float SizeOf(const UserPlayer* userPlayer) {
  // A size of zero or less is replaced by 1, which also keeps the division by the size in
  // SetupActor finite.
  return userPlayer && userPlayer->player && userPlayer->player->Scale > 0 ? userPlayer->player->Scale : 1.0f;
}

}  // namespace

// Left-facing players wear the opponent's kit and the others the user's. A profile team without a
// jersey is passed over for the spare one. The pointer stays owned by the profile or by
// spareTeams_.
UserTeam* ActorSpawner::SideTeam(bool leftFacingTeam) {
  MainGameDataHolder* holder = MainGameDataHolder::Current();
  OfflineProfileData* profile = holder ? holder->ProfileData.get() : nullptr;
  UserTeam* team = profile ? (leftFacingTeam ? profile->opponentUserTeam : profile->userTeam).get() : nullptr;
  if (team && team->teamJersey) return team;
  std::shared_ptr<UserTeam>& kept = spareTeams_[leftFacingTeam ? 1 : 0];
  // Made once per side and then reused, so that all players of a side get the same random kit.
  if (!kept || !kept->teamJersey) kept = UserTeam::CreateRandomUserTeam();
  return kept.get();
}

void ActorSpawner::Awake() {
  if (!actorAveragePrefab) actorAveragePrefab = Resources::LoadTemplate(PlayerTemplatePath);
}

GameObject* ActorSpawner::SpawnActor(const std::shared_ptr<UserPlayer>& userPlayer, bool leftFacingTeam,
                                     int positionIndex, bool isPlayer) {
  // With the default limits of 2 and 13 and two players a side, position 1 gives a share of 0.5
  // and x = 2 + 11 * 0.5 = 7.5. A count of zero or less divides by 1 instead.
  float share = Mathf::Clamp01(static_cast<float>(positionIndex) / (playersPerTeam > 0 ? playersPerTeam : 1.0f));
  float x = minXPosition + (maxXPosition - minXPosition) * share;
  // Left-facing players stand at positive x, the others at the mirrored negative x.
  return SpawnActorAt(userPlayer, leftFacingTeam, leftFacingTeam ? x : -x, isPlayer);
}

GameObject* ActorSpawner::SpawnMiniGameActor(const std::shared_ptr<UserPlayer>& userPlayer, bool leftFacingTeam,
                                             int xPosition, bool isPlayer) {
  // The given x is used as it is, with no mirroring by side.
  return SpawnActorAt(userPlayer, leftFacingTeam, static_cast<float>(xPosition), isPlayer);
}

GameObject* ActorSpawner::SpawnActorAt(const std::shared_ptr<UserPlayer>& userPlayer, bool leftFacingTeam, float x,
                                       bool isPlayer) {
  auto actorTemplate = BodyTypeTemplate(userPlayer.get());
  if (!actorTemplate)
    actorTemplate = actorAveragePrefab ? actorAveragePrefab : Resources::LoadTemplate(PlayerTemplatePath);
  if (!actorTemplate) {
    Log::Error(Log::Text("No player template under '", PlayerTemplatePath, "'; no player spawned"));
    return nullptr;
  }
  GameObject* actor = Instantiate(*actorTemplate, Vector3{x, SpawnHeight, 0}, Quaternion::identity());
  auto* motor = actor->GetComponentInChildren<PlayerMotor>();
  auto* joints = actor->GetComponent<PlayerJointsSetter>();
  // Called before the scale changes; SetupActor makes the matching call with false at its end.
  if (joints) joints->StoreAndSetHinges(true, motor, actor);
  const float s = SizeOf(userPlayer.get());
  // A size of 1.2 gives 1.35 * 1.2 = 1.62 on both axes, with x negated for a left-facing player.
  actor->transform().SetLocalScale({(leftFacingTeam ? -ActorScale : ActorScale) * s, ActorScale * s, 1});
  // Drawn before the set-up sizes the head, which the drawing's scale step would undo.
  if (userPlayer && userPlayer->player) {
    ItemCollection::Current();  // a match always has its catalogue
    DrawMatchLook(*actor, userPlayer->player, SideTeam(leftFacingTeam), 0);
  }
  SetupActor(actor, userPlayer.get(), isPlayer);
  return actor;
}

void ActorSpawner::SetupActor(GameObject* actor, const UserPlayer* userPlayer, bool isPlayer) {
  if (!actor) return;
  auto* ai = actor->GetComponent<AI_Controller>();
  auto* user = actor->GetComponent<PlayerController>();
  if (ai) {
    // Takes the zone's centre from the actor's present x, so the actor must already be in place.
    ai->SetZoningDetails(static_cast<int>(playersPerTeam));
    GameplayController* gc = GameplayController::Current();
    // The computer control also runs on the user's player when the computer plays that side.
    ai->SetEnabled(!isPlayer || (gc && gc->computerPlaysUserSide));
  }
  if (user) user->SetEnabled(isPlayer);

  // The motor a control already refers to comes first, the user control's before the computer's; a
  // search through the children is the last resort.
  PlayerMotor* motor = user && user->Motor ? user->Motor.get() : ai && ai->Motor ? ai->Motor.get() : nullptr;
  if (!motor) motor = actor->GetComponentInChildren<PlayerMotor>();
  auto* joints = actor->GetComponent<PlayerJointsSetter>();
  if (!motor) {
    // The closing call is made even without a motor, so that the one in SpawnActorAt does not stay
    // unpaired.
    if (joints) joints->StoreAndSetHinges(false, motor, actor);
    return;
  }
  const float s = SizeOf(userPlayer);
  // A size of 1.25 adds 5 * (1 - 0.8) = 1 to the mass and a size of 0.8 takes off 1.25, within the
  // limits.
  if (auto* body = motor->GetComponent<Rigidbody2D>())
    body->SetMass(Mathf::Clamp(body->mass() + 5 * (1 - 1 / s), MinBodyMass, MaxBodyMass));
  motor->facingLeft = actor->transform().localScale().x < 0;
  motor->playerID = userPlayer ? userPlayer->player : nullptr;
  // Jumping at 0 stands for a player without stats, and the motor then keeps its own values.
  if (userPlayer && userPlayer->Jumping != 0) {
    motor->Speed = userPlayer->Speed;
    motor->Jumping = userPlayer->Jumping;
    motor->Handling = userPlayer->Handling;
    motor->Shooting = userPlayer->Shooting;
  }
  // Has to follow the stats above, from which the forces are worked out.
  motor->SetForcesFromStats();
  if (motor->headCollider2D) {
    Transform& head = motor->headCollider2D->transform();
    // Evens out head sizes: a size of 1 adds 0.2 to the head's scale, 1.25 adds nothing and 1.5
    // takes off 0.2. The amount is added to the present scale, so a second set-up of the same
    // actor would add it again.
    float grow = 1 - 0.8f * s;
    head.SetLocalScale(head.localScale() + Vector3{grow, grow, grow});
  }
  if (isPlayer && user) UIPlayerController::Current()->playerController = user;
  if (joints) joints->StoreAndSetHinges(false, motor, actor);
}

}  // namespace slamvik
