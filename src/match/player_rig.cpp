/*
 * Turns the settings of a body type into a complete player object: physics bodies, hinges,
 * colliders, empty slots for sprites, and control components wired to one another. Settings are
 * read from JSON text over built-in defaults and checked as a whole, and the built-in ones are
 * used when that fails. Registration gives the resource system one template per body type, which
 * loads its settings when the first object is made. The builders work outwards from the torso and
 * share one Built record, so the torso's body and motor must exist before the head, arms and legs
 * are attached to them.
 */
#include "src/match/player_rig.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/physics/capsule_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/match/ai_controller.h"
#include "src/match/ball_hand.h"
#include "src/match/dunk_arm_controller.h"
#include "src/match/head_collision_detection.h"
#include "src/match/leg_controller.h"
#include "src/match/match_physics.h"
#include "src/match/match_scenes.h"
#include "src/match/non_dunk_arm_controller.h"
#include "src/match/physics_toggle.h"
#include "src/match/player_controller.h"
#include "src/match/player_direction_helper.h"
#include "src/match/player_joints_setter.h"
#include "src/match/player_look_rig.h"
#include "src/match/player_motor.h"
#include "src/match/self_correction.h"
#include "src/presentation/land_particle.h"
#include "src/presentation/player_indicator.h"
#include "src/presentation/player_sfx_controller.h"
#include "src/presentation/power_indicator.h"
#include "src/presentation/shadow.h"

namespace slamvik {

// Adds the body type after an underscore, so a type called "Big" gives the base path followed by
// "_Big".
std::string PlayerTemplatePathFor(std::string_view bodyType) {
  return std::string(PlayerTemplatePath) + "_" + std::string(bodyType);
}

// ---- checking and loading ----

namespace {
// Remembers only the first failure: each test is skipped once ok is false, so a later problem
// cannot overwrite the message. why may be null when the caller wants just the verdict.
struct RigCheck {
  std::string* why;
  bool ok = true;
  void Finite(float v, const char* what) {
    if (ok && !std::isfinite(v)) Fail(what, "is not a number");
  }
  void Positive(float v, const char* what) {
    // The finite test has to come first. A NaN compares false with everything, so the sign test
    // alone would let it through.
    Finite(v, what);
    if (ok && v <= 0) Fail(what, "must be above 0");
  }
  void AtLeastZero(float v, const char* what) {
    Finite(v, what);
    if (ok && v < 0) Fail(what, "must not be negative");
  }
  void Point(RigVector p, const char* what) {
    Finite(p.X, what);
    Finite(p.Y, what);
  }
  void Limits(float lo, float hi, const char* what) {
    Finite(lo, what);
    Finite(hi, what);
    // Equal limits pass; only a reversed pair is refused.
    if (ok && lo > hi) Fail(what, "has its lower limit above the upper one");
  }
  void Fail(const char* what, const char* how) {
    ok = false;
    // Written on failure only. LoadPlayerRig depends on this, as it takes an empty text to mean a
    // good rig.
    if (why) *why = std::string(what) + " " + how;
  }
};
}  // namespace

// Checks in a fixed order and names the first value that fails. With Torso.Mass at 0 and
// Head.Radius at -1, the message is "Torso.Mass must be above 0". A new setting that the builders
// rely on needs its check here.
bool ValidRig(const PlayerRigSettings& r, std::string* why) {
  RigCheck c{why};
  c.Positive(r.GravityScale, "GravityScale");
  c.Positive(r.Torso.Mass, "Torso.Mass");
  c.AtLeastZero(r.Torso.Drag, "Torso.Drag");
  c.AtLeastZero(r.Torso.AngularDrag, "Torso.AngularDrag");
  c.Positive(r.Torso.Size.X, "Torso.Size");
  c.Positive(r.Torso.Size.Y, "Torso.Size");
  c.Point(r.Torso.Offset, "Torso.Offset");
  c.AtLeastZero(r.Torso.Friction, "Torso.Friction");
  c.Point(r.Head.Neck, "Head.Neck");
  c.Point(r.Head.Center, "Head.Center");
  c.Positive(r.Head.Radius, "Head.Radius");
  c.Positive(r.Head.Mass, "Head.Mass");
  c.Limits(r.Head.LimitMin, r.Head.LimitMax, "Head limits");
  c.AtLeastZero(r.Head.JointFriction, "Head.JointFriction");
  // Both arms use the same labels, so a message such as "Arm mass must be above 0" can mean either
  // one. The legs below work the same way.
  for (const RigArm* a : {&r.BallArm, &r.FreeArm}) {
    c.Point(a->Shoulder, "Arm shoulder");
    c.Finite(a->Rotation, "Arm rotation");
    c.Positive(a->Length, "Arm length");
    c.Positive(a->Width, "Arm width");
    c.Positive(a->Mass, "Arm mass");
    c.Limits(a->LimitMin, a->LimitMax, "Arm limits");
    c.AtLeastZero(a->JointFriction, "Arm joint friction");
    c.Positive(a->HandRadius, "Hand radius");
  }
  c.Point(r.Pelvis, "Pelvis");
  c.Point(r.Scoop.Center, "Scoop.Center");
  c.Positive(r.Scoop.Radius, "Scoop.Radius");
  for (const RigLeg* l : {&r.RightLeg, &r.LeftLeg}) {
    c.Point(l->Hip, "Leg hip");
    c.Finite(l->Rotation, "Leg rotation");
    c.Positive(l->Length, "Leg length");
    c.Positive(l->Width, "Leg width");
    c.Positive(l->Mass, "Leg mass");
    c.Limits(l->LimitMin, l->LimitMax, "Leg limits");
    c.AtLeastZero(l->JointFriction, "Leg joint friction");
    c.Positive(l->FootRadius, "Foot radius");
    c.AtLeastZero(l->FootFriction, "Foot friction");
  }
  const RigMotor& m = r.Motor;
  c.AtLeastZero(m.ImpulseForce, "Motor.ImpulseForce");
  c.AtLeastZero(m.Force, "Motor.Force");
  c.AtLeastZero(m.ForwardImpulseDelay, "Motor.ForwardImpulseDelay");
  c.AtLeastZero(m.BackImpulseDelay, "Motor.BackImpulseDelay");
  c.AtLeastZero(m.MaxHoldTime, "Motor.MaxHoldTime");
  // Motor speeds need only be finite, because their sign gives the direction of turn and a
  // negative value is valid.
  c.Finite(m.ForwardArmMotorSpeed, "Motor.ForwardArmMotorSpeed");
  c.Finite(m.MaxArmMotorSpeed, "Motor.MaxArmMotorSpeed");
  c.Finite(m.ArmMotorSpeedIncrease, "Motor.ArmMotorSpeedIncrease");
  c.Positive(m.MaxSpeed, "Motor.MaxSpeed");
  c.AtLeastZero(r.SelfCorrection.UpForce, "SelfCorrection.UpForce");
  c.AtLeastZero(r.SelfCorrection.AirForce, "SelfCorrection.AirForce");
  c.Finite(r.SelfCorrection.Offset, "SelfCorrection.Offset");
  return c.ok;
}

// Gives back usable settings in every case, so callers need no error path. One bad value rejects
// the file's settings as a whole, since a mix of file and repaired values could build a body
// nobody tuned.
PlayerRigSettings LoadPlayerRig(std::string_view bodyType) {
  PlayerRigSettings fallback;
  fallback.BodyType = std::string(bodyType);
  std::string path = "Data/Rigs/" + std::string(bodyType);
  auto text = Resources::LoadText(path);
  if (!text) {
    Log::Error(Log::Text("Player rig '", path, "' is not under the content folders; using the built-in rig"));
    return fallback;
  }
  // Reading starts from the built-in values, so a field the read does not touch keeps its default.
  PlayerRigSettings rig = fallback;
  JsonReadReport report;
  ReadJsonInto(*text, rig, &report);
  // Doubles as the verdict: it stays empty only if the text parsed, no field had the wrong type
  // and ValidRig found nothing. The range check comes last because its answer means little after a
  // failed read.
  std::string why;
  if (!report.parsed)
    why = report.error;
  else if (!report.invalid.empty())
    why = "'" + report.invalid.front() + "' has the wrong type";
  else
    ValidRig(rig, &why);
  if (!why.empty()) {
    Log::Error(Log::Text("Player rig '", path, "' is broken (", why, "); using the built-in rig"));
    return fallback;
  }
  return rig;
}

// ---- building ----

namespace {
constexpr const char* BodyTag = "Body";
constexpr const char* HeadTag = "Head";

// Position and angle are in the parent's frame, and the angle is in degrees about z. The defaults
// put the child exactly on its parent.
GameObject* Child(GameObject& parent, const char* name, RigVector at = {}, float angle = 0) {
  GameObject* go = GameObject::Create(name, &parent.transform());
  go->transform().SetLocalPosition({at.X, at.Y, 0});
  if (angle != 0) go->transform().SetLocalEulerAngles({0, 0, angle});
  return go;
}

// Empty children where the character drawing will put its sprites.
void Placeholders(GameObject& parent, std::initializer_list<const char*> names) {
  for (const char* n : names) Child(parent, n);
}

Rigidbody2D* Body(GameObject& go, float mass, float gravityScale) {
  auto* rb = go.AddComponent<Rigidbody2D>();
  rb->SetMass(mass);
  // The callers all pass the rig's single GravityScale, so torso, head and limbs fall alike and
  // the joints are not strained by parts falling at different rates.
  rb->SetGravityScale(gravityScale);
  return rb;
}

CapsuleCollider2D* Capsule(GameObject& go, RigVector size, RigVector offset, float friction) {
  auto* c = go.AddComponent<CapsuleCollider2D>();
  c->SetSize({size.X, size.Y});
  c->SetOffset({offset.X, offset.Y});
  c->SetFriction(friction);
  return c;
}

// A hinge on `go`'s own origin, to `to` at `onTo` (in `to`'s frame). A joint friction above 0
// is a motor that holds the joint still up to that torque, so limbs do not flop.
HingeJoint2D* Hinge(GameObject& go, Rigidbody2D* to, RigVector onTo, float lo, float hi, float friction) {
  auto* h = go.AddComponent<HingeJoint2D>();
  h->SetConnectedBody(to);
  h->SetConnectedAnchor({onTo.X, onTo.Y});
  h->SetLimits({lo, hi});
  // Without this switch the limits set above would be stored but not enforced.
  h->SetUseLimits(true);
  if (friction > 0) {
    h->SetMotor({0, friction});
    h->SetUseMotor(true);
  }
  return h;
}

// For body and limb parts. The head does not go through here, because it has a tag and a layer of
// its own.
void Limb(GameObject& go, int layer) {
  go.SetTag(BodyTag);
  go.SetLayer(layer);
}

// What the builders hand on to each other. sfx is set first, then BuildTorso fills pivot, body and
// motor, and BuildHead fills head. The pointers own nothing; the objects belong to the root's
// hierarchy. bodies gathers each rigidbody made, for PhysicsToggle.
struct Built {
  GameObject* pivot = nullptr;
  Rigidbody2D* body = nullptr;
  PlayerMotor* motor = nullptr;
  PlayerSFXController* sfx = nullptr;
  GameObject* head = nullptr;
  std::vector<Rigidbody2D*> bodies;
};

void BuildTorso(Built& b, GameObject& root, const PlayerRigSettings& rig) {
  // The pivot carries the main rigidbody. Neck, shoulders, scoop and pelvis are its children, and
  // the limb hinges connect to its body, so their anchors are given in this object's frame.
  GameObject* pivot = Child(root, "Pivot");
  Limb(*pivot, MatchLayers::PlayerBody);
  b.pivot = pivot;
  b.body = Body(*pivot, rig.Torso.Mass, rig.GravityScale);
  b.body->SetDrag(rig.Torso.Drag);
  b.body->SetAngularDrag(rig.Torso.AngularDrag);
  b.bodies.push_back(b.body);
  Capsule(*pivot, rig.Torso.Size, rig.Torso.Offset, rig.Torso.Friction);
  b.motor = pivot->AddComponent<PlayerMotor>();
  // Fetches the capsule added just above, so the collider has to be created before this line.
  b.motor->bodyCollider2D = pivot->GetComponent<CapsuleCollider2D>();

  // Plain nested objects with no physics, there to give the jersey sprites their place under the
  // torso.
  GameObject* torso = Child(*Child(*pivot, "PlayerBody"), "Torso");
  Placeholders(*Child(*torso, "Jersey"), {"JerseyOverlay", "JerseyOverlay2"});
  Placeholders(*torso, {"JerseyArmSkin", "JerseyArmInnerRing", "JerseyArmOuterRing", "JerseyNeckSkin",
                        "JerseyNeckInnerRing", "JerseyNeckOuterRing", "JerseyHood", "JerseyNeckline", "JerseyEmblem",
                        "JerseyBadge", "JerseyNumber", "JerseyOutline", "JerseyHoodOutline", "PlayerNumber"});
}

void BuildHead(Built& b, const PlayerRigSettings& rig) {
  const RigHead& h = rig.Head;
  // The neck object holds the position and the head sits on its origin. The head's own origin is
  // therefore at h.Neck in the pivot's frame, the same point the hinge below is anchored to.
  GameObject* neck = Child(*b.pivot, "NeckJoint", h.Neck);
  GameObject* head = Child(*neck, "Head");
  b.head = head;
  head->SetTag(HeadTag);
  head->SetLayer(MatchLayers::PlayerHead);
  Rigidbody2D* rb = Body(*head, h.Mass, rig.GravityScale);
  b.bodies.push_back(rb);
  auto* circle = head->AddComponent<CircleCollider2D>();
  circle->SetRadius(h.Radius);
  // Offset from the neck and not centred on it, so the head swings about the neck instead of
  // spinning on the spot.
  circle->SetOffset({h.Center.X, h.Center.Y});
  // The anchor must equal the position the head was placed at. If the two differ, the joint drags
  // the head across on the first physics step.
  Hinge(*head, b.body, h.Neck, h.LimitMin, h.LimitMax, h.JointFriction);
  auto* detection = head->AddComponent<HeadCollisionDetection>();
  detection->myMotor = b.motor;
  // Copies the pointer as it is now, so the sound controller has to be in the record before the
  // head is built.
  detection->playerSFXController = b.sfx;
  Placeholders(*head, {"Face", "Headwear", "FaceOutline", "HeadwearOutline"});
  b.motor->headCollider2D = circle;
  b.motor->headRigidbody2D_4PiPCam = rb;
}

// The parts of one arm that BuildArms needs for the wiring afterwards.
struct BuiltArm {
  GameObject* shoulder = nullptr;
  Rigidbody2D* rb = nullptr;
  HingeJoint2D* hinge = nullptr;
  GameObject* forearm = nullptr;
  GameObject* hand = nullptr;
};

BuiltArm BuildArm(Built& b, const PlayerRigSettings& rig, const RigArm& a, bool ballArm) {
  // The ball arm is always the one named Left and the free arm Right; the names depend on the
  // arm's role, not on which way the player faces.
  const char* side = ballArm ? "Left" : "Right";
  auto name = [side](const char* part) { return std::string(side) + part; };
  BuiltArm arm;
  arm.shoulder = Child(*b.pivot, name("Shoulder").c_str(), a.Shoulder, a.Rotation);
  Limb(*arm.shoulder, MatchLayers::PlayerBody);
  arm.rb = Body(*arm.shoulder, a.Mass, rig.GravityScale);
  b.bodies.push_back(arm.rb);
  // Hangs the capsule down from the shoulder. For a length of 0.8 its centre is at -0.4 and it
  // reaches from 0 to -0.8, so the arm turns about its upper end.
  Capsule(*arm.shoulder, {a.Width, a.Length}, {0, -a.Length / 2}, 0.4f);
  arm.hinge = Hinge(*arm.shoulder, b.body, a.Shoulder, a.LimitMin, a.LimitMax, a.JointFriction);
  for (const char* part : {"Arm", "ArmSleeve", "ArmAccessory", "ArmOutline", "ArmOverlay2Outline"})
    Child(*arm.shoulder, name(part).c_str());
  if (ballArm) Child(*arm.shoulder, "LeftArm2");
  // Half the length down, with the hand another half below that: for 0.8 the forearm is at -0.4
  // and the hand at -0.8, the tip of the capsule. Neither has a rigidbody, so both follow the
  // shoulder, and the motor can turn the forearm directly for the throw pose.
  arm.forearm = Child(*arm.shoulder, name("Forearm").c_str(), {0, -a.Length / 2});
  arm.hand = Child(*arm.forearm, name("Hand").c_str(), {0, -a.Length / 2});
  return arm;
}

void BuildArms(Built& b, GameObject& root, const PlayerRigSettings& rig) {
  // Both arms are made before any wiring, because the ball arm's controller also needs the free
  // arm's objects.
  BuiltArm ballArm = BuildArm(b, rig, rig.BallArm, true);
  BuiltArm freeArm = BuildArm(b, rig, rig.FreeArm, false);

  // The ball hand's trigger stays on the default layer: it must still meet a held ball,
  // whose layer ignores the players' while it is held.
  auto* handTrigger = ballArm.hand->AddComponent<CircleCollider2D>();
  handTrigger->SetRadius(rig.BallArm.HandRadius);
  handTrigger->SetTrigger(true);

  // A second hinge on the same shoulder, beside the one to the torso. It starts off, so until
  // something enables it the arm is held by the torso hinge alone.
  auto* toBasket = ballArm.shoulder->AddComponent<HingeJoint2D>();
  toBasket->SetEnabled(false);
  auto* dunkArm = ballArm.shoulder->AddComponent<DunkArmController>();
  dunkArm->ArmRB2D = ballArm.rb;
  dunkArm->BodyRB2D = b.body;
  dunkArm->ArmToBasketHinge = toBasket;
  dunkArm->nonDunkArm = freeArm.shoulder;
  dunkArm->nonDunkArmBone = freeArm.shoulder;
  dunkArm->nonDunkArmRB2D = freeArm.rb;
  dunkArm->motor = b.motor;
  dunkArm->myHandTransform = ballArm.hand;
  // Hand and scoop each get a BallHand pointing at the same controller, so a ball met by either
  // one is dealt with in one place.
  ballArm.hand->AddComponent<BallHand>()->dunkArmController = dunkArm;
  // On the default layer for the same reason as the hand's trigger.
  GameObject* scoop = Child(*b.pivot, "BallScoop", rig.Scoop.Center);
  auto* scoopTrigger = scoop->AddComponent<CircleCollider2D>();
  // The scoop is a child of the pivot and not of the arm, so it stays in front of the same part of
  // the torso while the arm swings.
  scoopTrigger->SetRadius(rig.Scoop.Radius);
  scoopTrigger->SetTrigger(true);
  scoop->AddComponent<BallHand>()->dunkArmController = dunkArm;

  // Sits on the root, while the ball arm's controller sits on its shoulder. Code that searches for
  // either one has to start from the right object.
  auto* freeArmController = root.AddComponent<NonDunkArmController>();
  freeArmController->DunkArm = ballArm.rb;
  freeArmController->NonDunkArm = freeArm.rb;
  freeArmController->motor = b.motor;
  freeArmController->HandTransform = freeArm.hand;

  PlayerMotor& m = *b.motor;
  m.dunkArmController = dunkArm;
  m.nonDunkArmController = freeArmController;
  // The throw pose reaches both shoulders through these hinges and turns the forearms set below; a
  // missing one would leave that arm out of the pose.
  m.DunkArmHinge = ballArm.hinge;
  m.NonDunkArmHinge = freeArm.hinge;
  m.ballForearm = ballArm.forearm;
  m.backForearm = freeArm.forearm;

  // Expects the component to be on the root already and uses it without a check, so BuildPlayerRig
  // adds it before any limb is built.
  auto* joints = root.GetComponent<PlayerJointsSetter>();
  joints->leftShoulderJoint = ballArm.shoulder;
  joints->rightShoulderJoint = freeArm.shoulder;
  joints->nonDunkArmController = freeArmController;
  joints->dunkArmController = dunkArm;
}

// Builds one leg under the pelvis and returns its joint object, which BuildLegs passes to the
// joints setter and the direction helper.
GameObject* BuildLeg(Built& b, GameObject& pelvis, const PlayerRigSettings& rig, const RigLeg& l, bool right) {
  const char* side = right ? "Right" : "Left";
  auto name = [side](const char* part) { return std::string(side) + part; };
  GameObject* joint = Child(pelvis, name("LegJoint").c_str(), l.Hip, l.Rotation);
  Limb(*joint, MatchLayers::PlayerBody);
  Rigidbody2D* rb = Body(*joint, l.Mass, rig.GravityScale);
  b.bodies.push_back(rb);
  Capsule(*joint, {l.Width, l.Length}, {0, -l.Length / 2}, 0.4f);
  // The leg is placed in the pelvis's frame but hinged to the torso's body, so the two offsets are
  // added. A pelvis at (0, -0.5) and a hip at (0.1, -0.1) give an anchor of (0.1, -0.6). A plain
  // sum is enough only because the pelvis is not rotated.
  Hinge(*joint, b.body, {rig.Pelvis.X + l.Hip.X, rig.Pelvis.Y + l.Hip.Y}, l.LimitMin, l.LimitMax, l.JointFriction);
  GameObject* lowerLeg = Child(*joint, name("Leg").c_str());
  for (const char* part : {"LegSock", "LegSleeve", "LegOverlay1", "LegAccessory", "LegOverlay2", "LegTrimUpper",
                           "LegTrimLower", "LegOutline", "LegShortsOutline"})
    Child(*joint, name(part).c_str());
  GameObject* shorts = Child(*joint, name("LegShorts").c_str());
  if (right) Child(*shorts, "RightLegOverlay");

  // The foot's circle sits on the foot's origin, so turning the foot never moves its shape.
  GameObject* foot = Child(*joint, name("Foot").c_str(), {0, -l.Length});
  Limb(*foot, MatchLayers::PlayerBody);
  // The foot has no rigidbody of its own, so this circle counts as part of the leg's body and
  // ground contact pushes on the whole leg.
  auto* sole = foot->AddComponent<CircleCollider2D>();
  sole->SetRadius(l.FootRadius);
  sole->SetFriction(l.FootFriction);
  Placeholders(*foot, {"Boot", "BootOutline"});
  foot->AddComponent<LandParticle>();
  auto* leg = foot->AddComponent<LegController>();
  leg->playerMotor = b.motor;
  leg->playerSFXController = b.sfx;
  leg->legTransform = lowerLeg;
  // Added in building order, so the right leg's controller comes before the left one's.
  b.motor->legControllers.push_back(leg);
  (right ? b.motor->rightLegRigidbody2D : b.motor->leftLegRigidbody2D) = rb;
  return joint;
}

void BuildLegs(Built& b, GameObject& root, const PlayerRigSettings& rig) {
  // The pelvis is only a frame for the legs, the tail and their sprites. It has no rigidbody, so
  // it moves rigidly with the torso.
  GameObject* pelvis = Child(*b.pivot, "Pelvis", rig.Pelvis);
  Placeholders(*pelvis, {"Pelvis", "PelvisBelt", "PelvisBeltUpper", "PelvisBeltLower", "PelvisOutline"});
  GameObject* right = BuildLeg(b, *pelvis, rig, rig.RightLeg, true);
  GameObject* left = BuildLeg(b, *pelvis, rig, rig.LeftLeg, false);
  // Placed at the torso's rear edge: a torso 0.6 wide puts it at x = -0.3. It follows the Size
  // setting by itself and has no physics.
  Placeholders(*Child(*pelvis, "TailJoint", {-rig.Torso.Size.X / 2, 0}), {"Tail", "GFXTail", "TailOutline"});

  auto* joints = root.GetComponent<PlayerJointsSetter>();
  joints->rightLegJoint = right;
  joints->leftLegJoint = left;
  auto* direction = root.AddComponent<PlayerDirectionHelper>();
  // Picks up the hinge that BuildLeg added, so both legs must be finished first.
  direction->RightLeg = right->GetComponent<HingeJoint2D>();
  direction->LeftLeg = left->GetComponent<HingeJoint2D>();
}

// Both controls start off: the spawner switches on the user's control on the user's player
// and the computer's on every other one.
void AddPlayerControls(GameObject& root, const Built& b) {
  auto* marker = root.AddComponent<PlayerIndicator>();
  marker->head = b.head;
  marker->SetEnabled(false);
  // Left enabled, unlike its neighbours. The motor's DrawThrowGauge fetches it from the object
  // holding the PlayerController to place the gauge, so the two must stay on the same object.
  root.AddComponent<PowerIndicator>()->head = b.head;
  auto* user = root.AddComponent<PlayerController>();
  user->Motor = b.motor;
  user->playerBody = b.pivot;
  user->playerIndicator = marker;
  user->SetEnabled(false);
  // Both controls are put on each player because the motor looks them up among its parents by
  // facing: the computer's when facing left, the user's otherwise. Leaving one out would cost that
  // side its region lookup.
  auto* computer = root.AddComponent<AI_Controller>();
  computer->Motor = b.motor;
  computer->AIBody = b.pivot;
  computer->SetEnabled(false);
}

// Overwrites the motor's own defaults. A value added to RigMotor has no effect until it is copied
// here.
void SetMotorValues(PlayerMotor& m, const RigMotor& v) {
  m.impulseForce = v.ImpulseForce;
  m.force = v.Force;
  m.m_forwardImpulseDelay = v.ForwardImpulseDelay;
  m.m_backImpulseDelay = v.BackImpulseDelay;
  m.m_maxHoldTime = v.MaxHoldTime;
  m.forwardArmMotorSpeed = v.ForwardArmMotorSpeed;
  m.maxArmMotorSpeed = v.MaxArmMotorSpeed;
  m.ArmMotorSpeedIncrease = v.ArmMotorSpeedIncrease;
  m.maxSpeed = v.MaxSpeed;
}
}  // namespace

// The order matters: sound controller and joints setter first, since later builders copy or fetch
// them; then the torso, which the rest hangs from; then head, arms and legs; last the components
// that need the finished parts.
void BuildPlayerRig(GameObject& root, const PlayerRigSettings& rig) {
  Built b;
  root.AddComponent<AudioSource>();
  b.sfx = root.AddComponent<PlayerSFXController>();
  root.AddComponent<PlayerJointsSetter>();
  BuildTorso(b, root, rig);
  b.motor->playerSFXController = b.sfx;
  SetMotorValues(*b.motor, rig.Motor);
  BuildHead(b, rig);
  BuildArms(b, root, rig);
  BuildLegs(b, root, rig);
  // A child of the root and not of the pivot, so the shadow does not tilt or turn with the torso.
  auto* shadow = Child(root, "Shadow")->AddComponent<Shadow>();
  shadow->Body = b.pivot;
  shadow->worldY = CourtFloorTop;

  auto* upright = root.AddComponent<SelfCorrection>();
  upright->upForce = rig.SelfCorrection.UpForce;
  upright->airForce = rig.SelfCorrection.AirForce;
  upright->offset = rig.SelfCorrection.Offset;
  upright->player = b.motor;
  upright->thisRB2d = b.body;
  auto* toggle = root.AddComponent<PhysicsToggle>();
  // Runs after the last limb is built. By then the list holds six bodies: torso, head, two arms
  // and two legs. A rigidbody created later, or not added to the list, would be left out when
  // physics is toggled.
  for (Rigidbody2D* rb : b.bodies) toggle->rigidbodies2d.emplace_back(rb);
  AddPlayerControls(root, b);
  AttachPlayerLook(root, rig, true);
}

// Takes the path function and the builder as parameters, so other objects made from the same rig
// settings can be registered with the same loop.
void RegisterRigTemplates(const char* name, const char* defaultPath, std::string (*pathFor)(std::string_view),
                          void (*build)(GameObject&, const PlayerRigSettings&)) {
  for (const char* type : PlayerBodyTypes) {
    // Read once, on the first object of this body type.
    auto rig = std::make_shared<std::optional<PlayerRigSettings>>();
    // The builder runs long after this loop, so it captures its own copy of the name.
    std::string bodyType = type;
    auto t = std::make_shared<Template>(name, [rig, bodyType, build](GameObject& root) {
      // The cache is behind a shared pointer, so copies of this function use the same settings. A
      // fallback is cached as well: a broken rig is reported once, and correcting its data has no
      // effect until the templates are registered again.
      if (!*rig) *rig = LoadPlayerRig(bodyType);
      build(root, **rig);
    });
    Resources::RegisterTemplate(pathFor(type), t);
    // The default path gets the very same template as the default body type, so both share one set
    // of loaded settings.
    if (bodyType == DefaultPlayerBodyType) Resources::RegisterTemplate(defaultPath, t);
  }
}

void RegisterPlayerTemplates() {
  RegisterRigTemplates("PlayerActor", PlayerTemplatePath, &PlayerTemplatePathFor, &BuildPlayerRig);
  RegisterDisplayTemplates();
}

}  // namespace slamvik
