#include "src/match/stand_in_actor_spawn.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/match/player_look_rig.h"
#include "src/match/player_joints_setter.h"
#include "src/match/player_motor.h"
#include "src/match/player_rig.h"
#include "src/profile/item_collection.h"
#include "src/profile/main_game_data_holder.h"
#include "src/profile/user_team.h"

namespace slamvik {

namespace {
constexpr float SpawnHeight = 1;
constexpr float ActorScale = 1.35f;
constexpr float MinBodyMass = 47, MaxBodyMass = 53;

// The side's team of the profile (the user's on the left, the next opponent on the right), or
// a random one when the profile has none yet; the catalogue must be running.
std::shared_ptr<UserTeam> StandInTeam(bool leftFacingTeam) {
  MainGameDataHolder* holder = MainGameDataHolder::i.get();
  OfflineProfileData* profile = holder ? holder->ProfileData.get() : nullptr;
  std::shared_ptr<UserTeam> team = profile ? (leftFacingTeam ? profile->opponentUserTeam : profile->userTeam) : nullptr;
  if (!team || !team->GetTeamPlayer(0).player) team = UserTeam::CreateRandomUserTeam();
  return team;
}

// Draws the actor as its side's first team player.
void DrawStandInLook(GameObject& actor, bool leftFacingTeam) {
  ItemCollection::Instance();  // a match always has the catalogue
  std::shared_ptr<UserTeam> team = StandInTeam(leftFacingTeam);
  DrawMatchLook(actor, team->GetTeamPlayer(0).player, team.get(), 0);
}
}  // namespace

GameObject* SpawnStandInActor(bool leftFacingTeam, float x) {
  auto actorTemplate = Resources::LoadTemplate(PlayerTemplatePath);
  if (!actorTemplate) {
    Log::Error(Log::Text("No player template under '", PlayerTemplatePath, "'; no player spawned"));
    return nullptr;
  }
  GameObject* actor = Instantiate(*actorTemplate, Vector3{x, SpawnHeight, 0}, Quaternion::identity());
  auto* motor = actor->GetComponentInChildren<PlayerMotor>();
  auto* joints = actor->GetComponent<PlayerJointsSetter>();
  if (joints) joints->StoreAndSetHinges(true, motor, actor);
  const float s = 1;  // the catalogue player's scale, once there are catalogue players
  actor->transform().SetLocalScale({(leftFacingTeam ? -ActorScale : ActorScale) * s, ActorScale * s, 1});
  DrawStandInLook(*actor, leftFacingTeam);
  if (motor) {
    if (auto* body = motor->GetComponent<Rigidbody2D>())
      body->SetMass(Mathf::Clamp(body->mass() + 5 * (1 - 1 / s), MinBodyMass, MaxBodyMass));
    motor->facingLeft = actor->transform().localScale().x < 0;
    motor->SetForcesFromStats();
    if (motor->headCollider2D) {
      Transform& head = motor->headCollider2D->transform();
      float grow = 1 - 0.8f * s;
      head.SetLocalScale(head.localScale() + Vector3{grow, grow, grow});
    }
  }
  if (joints) joints->StoreAndSetHinges(false, motor, actor);
  return actor;
}

}  // namespace slamvik
