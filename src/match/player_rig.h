#pragma once
// The players' ragdoll: one object template per body type, built from the readable rig file
// "content/Data/Rigs/<BodyType>.json" (sizes, masses, hinge limits, the motor's and the
// upright force's tunable values).
//
// The actor (the template's root, scaled and mirrored by the spawner) carries no body. Its
// first child "Pivot" is the player's body, with the motor; the head, both arms and both legs
// are bodies of their own nested under it and hinged to it, so the parts of one player never
// touch each other. Object names follow the character drawing's child paths under its parent
// groups (neck "NeckJoint", arm "LeftShoulder"/"RightShoulder", pelvis "Pelvis", jersey
// "Torso", boots "LeftFoot"/"RightFoot"); empty children stand where sprites will go.
//
// Local units (before the spawner's scale), kilograms, degrees, newtons.

#include <array>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/json/json_record.h"
#include "src/slamvik.h"

namespace slamvik {

// The body types of the catalogue's players (Player.BodyType names).
inline constexpr std::array<const char*, 4> PlayerBodyTypes{"Male_Normal", "Male_OldSchool", "Male_Large",
                                                            "Female_Normal"};
inline constexpr const char* DefaultPlayerBodyType = "Male_Normal";
// The actor template the spawner uses ("actorAveragePrefab"): the default body type.
inline constexpr const char* PlayerTemplatePath = "Prefabs/Players/PlayerActor";
// "Prefabs/Players/PlayerActor_<bodyType>".
std::string PlayerTemplatePathFor(std::string_view bodyType);

struct RigVector {
  float X = 0, Y = 0;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"X", &RigVector::X}, JsonField{"Y", &RigVector::Y}};
  }
};

struct RigTorso {
  float Mass = 50;
  float Drag = 0;
  float AngularDrag = 25;
  RigVector Size{0.7f, 0.8f};  // upright capsule
  RigVector Offset;
  float Friction = 0.4f;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"Mass", &RigTorso::Mass},
                      JsonField{"Drag", &RigTorso::Drag},
                      JsonField{"AngularDrag", &RigTorso::AngularDrag},
                      JsonField{"Size", &RigTorso::Size},
                      JsonField{"Offset", &RigTorso::Offset},
                      JsonField{"Friction", &RigTorso::Friction}};
  }
};

struct RigHead {
  RigVector Neck{0, 0.36f};    // on the body
  RigVector Center{0, 0.32f};  // of the head, from the neck
  float Radius = 0.29f;
  float Mass = 4;
  float LimitMin = -20, LimitMax = 20;
  float JointFriction = 40;  // newton metres the neck resists with
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"Neck", &RigHead::Neck},
                      JsonField{"Center", &RigHead::Center},
                      JsonField{"Radius", &RigHead::Radius},
                      JsonField{"Mass", &RigHead::Mass},
                      JsonField{"LimitMin", &RigHead::LimitMin},
                      JsonField{"LimitMax", &RigHead::LimitMax},
                      JsonField{"JointFriction", &RigHead::JointFriction}};
  }
};

struct RigArm {
  RigVector Shoulder;  // on the body
  float Rotation = 0;  // rest angle; 0 hangs straight down
  float Length = 0.5f, Width = 0.16f;
  float Mass = 2;
  float LimitMin = -60, LimitMax = 60;
  float JointFriction = 0;
  float HandRadius = 0.14f;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"Shoulder", &RigArm::Shoulder},
                      JsonField{"Rotation", &RigArm::Rotation},
                      JsonField{"Length", &RigArm::Length},
                      JsonField{"Width", &RigArm::Width},
                      JsonField{"Mass", &RigArm::Mass},
                      JsonField{"LimitMin", &RigArm::LimitMin},
                      JsonField{"LimitMax", &RigArm::LimitMax},
                      JsonField{"JointFriction", &RigArm::JointFriction},
                      JsonField{"HandRadius", &RigArm::HandRadius}};
  }
};

struct RigLeg {
  RigVector Hip;       // on the pelvis
  float Rotation = 0;  // rest angle; the set-up's limits are measured from it
  float Length = 0.36f, Width = 0.2f;
  float Mass = 8;
  float LimitMin = -45, LimitMax = 45;  // before the set-up sets the facing's limits
  float JointFriction = 50;
  float FootRadius = 0.1f;
  float FootFriction = 1;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"Hip", &RigLeg::Hip},
                      JsonField{"Rotation", &RigLeg::Rotation},
                      JsonField{"Length", &RigLeg::Length},
                      JsonField{"Width", &RigLeg::Width},
                      JsonField{"Mass", &RigLeg::Mass},
                      JsonField{"LimitMin", &RigLeg::LimitMin},
                      JsonField{"LimitMax", &RigLeg::LimitMax},
                      JsonField{"JointFriction", &RigLeg::JointFriction},
                      JsonField{"FootRadius", &RigLeg::FootRadius},
                      JsonField{"FootFriction", &RigLeg::FootFriction}};
  }
};

// The motor's values that replace its construction defaults.
struct RigMotor {
  float ImpulseForce = 5;
  float Force = 30000;
  float ForwardImpulseDelay = 0.35f;
  float BackImpulseDelay = 0.5f;
  float MaxHoldTime = 0.2f;
  float ForwardArmMotorSpeed = 500, MaxArmMotorSpeed = 700, ArmMotorSpeedIncrease = 250;
  float MaxSpeed = 12;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"ImpulseForce", &RigMotor::ImpulseForce},
                      JsonField{"Force", &RigMotor::Force},
                      JsonField{"ForwardImpulseDelay", &RigMotor::ForwardImpulseDelay},
                      JsonField{"BackImpulseDelay", &RigMotor::BackImpulseDelay},
                      JsonField{"MaxHoldTime", &RigMotor::MaxHoldTime},
                      JsonField{"ForwardArmMotorSpeed", &RigMotor::ForwardArmMotorSpeed},
                      JsonField{"MaxArmMotorSpeed", &RigMotor::MaxArmMotorSpeed},
                      JsonField{"ArmMotorSpeedIncrease", &RigMotor::ArmMotorSpeedIncrease},
                      JsonField{"MaxSpeed", &RigMotor::MaxSpeed}};
  }
};

// The ball scoop: a trigger on the body, below the hands, that offers a ball touching the lower
// body to the ball arm as the hand does. A ball of radius 0.5 lying on the floor rests lower
// than an empty hand reaches, and a held ball hangs below an opponent's raised hand.
struct RigScoop {
  RigVector Center{0, -0.3f};  // on the body
  float Radius = 0.45f;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"Center", &RigScoop::Center}, JsonField{"Radius", &RigScoop::Radius}};
  }
};

struct RigUpright {
  float UpForce = 150, AirForce = 15, Offset = 35;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"UpForce", &RigUpright::UpForce}, JsonField{"AirForce", &RigUpright::AirForce},
                      JsonField{"Offset", &RigUpright::Offset}};
  }
};

// The built-in values are the default body type's.
struct PlayerRigSettings {
  std::string BodyType = DefaultPlayerBodyType;
  float GravityScale = 1.5f;  // every body of the player
  RigTorso Torso;
  RigHead Head;
  RigArm BallArm{{0.07f, 0.22f}, 0, 0.5f, 0.16f, 2, -30, 150, 0, 0.14f};
  RigArm FreeArm{{-0.07f, 0.22f}, 0, 0.5f, 0.16f, 2, -60, 60, 5, 0.14f};
  RigVector Pelvis{0, -0.24f};  // on the body
  RigLeg RightLeg{{0.09f, 0}, -7};
  RigLeg LeftLeg{{-0.09f, 0}, 5};
  RigScoop Scoop;
  RigMotor Motor;
  RigUpright SelfCorrection;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"BodyType", &PlayerRigSettings::BodyType},
                      JsonField{"GravityScale", &PlayerRigSettings::GravityScale},
                      JsonField{"Torso", &PlayerRigSettings::Torso},
                      JsonField{"Head", &PlayerRigSettings::Head},
                      JsonField{"BallArm", &PlayerRigSettings::BallArm},
                      JsonField{"FreeArm", &PlayerRigSettings::FreeArm},
                      JsonField{"Pelvis", &PlayerRigSettings::Pelvis},
                      JsonField{"RightLeg", &PlayerRigSettings::RightLeg},
                      JsonField{"LeftLeg", &PlayerRigSettings::LeftLeg},
                      JsonField{"Scoop", &PlayerRigSettings::Scoop},
                      JsonField{"Motor", &PlayerRigSettings::Motor},
                      JsonField{"SelfCorrection", &PlayerRigSettings::SelfCorrection}};
  }
};

// False (with the first bad value in `why`) when the values cannot make a working ragdoll:
// masses and sizes must be above 0, every value finite.
bool ValidRig(const PlayerRigSettings& rig, std::string* why = nullptr);
// Reads the rig file of a body type. A missing, unreadable or invalid file logs an error and
// gives the built-in values, so a match always has players.
PlayerRigSettings LoadPlayerRig(std::string_view bodyType);
// Builds the ragdoll onto `root` (the actor), with the character drawing's renderers.
void BuildPlayerRig(GameObject& root, const PlayerRigSettings& rig);
// Registers a template `name` per body type under pathFor(type), the default body type's also
// under `defaultPath`; each reads its rig file when it is first instantiated and builds with
// `build`.
void RegisterRigTemplates(const char* name, const char* defaultPath, std::string (*pathFor)(std::string_view),
                          void (*build)(GameObject&, const PlayerRigSettings&));
// Registers one template per body type and the default one under PlayerTemplatePath, and the
// display rigs of player_look_rig.h. Each reads its rig file when it is first instantiated.
void RegisterPlayerTemplates();

}  // namespace slamvik
