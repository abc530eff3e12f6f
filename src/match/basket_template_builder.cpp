/*
 * Registers one template per basket type and assembles a basket from its model when a template is
 * built. Positions are worked out in the basket's own frame, with the foot at the origin, the
 * hoop's centre at z 0 and the board at negative z. The rim, score triggers and backboard are
 * created in turn and wired to the net controller on the root, which is why that component is made
 * early. Play collides in 2D, while the net's cloth and the board's shards are separate 3D pieces.
 */
#include "src/match/basket_template_builder.h"

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/physics/area_effector_2d.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/cloth_net.h"
#include "engine/physics/plane_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "src/match/backboard_controller.h"
#include "src/match/backboard_shatter_controller.h"
#include "src/match/basket_physics_reciever.h"
#include "src/match/basket_physics_rotator.h"
#include "src/match/court_art.h"
#include "src/match/net_controller.h"
#include "src/match/net_stuck_player_fix.h"
#include "src/match/net_trigger.h"
#include "src/presentation/net_sfx_controller.h"

namespace slamvik {

namespace {
// Height of the points effect above the hoop.
constexpr float PointsAboveHoop = 1.5f;

// The position is relative to the parent, so the same offset means different places under the root
// and under the rim. Without a tag the object keeps the one it was created with.
GameObject* Child(GameObject& parent, const char* name, Vector3 local, const char* tag = nullptr) {
  GameObject* go = GameObject::Create(name, &parent.transform());
  go->transform().SetLocalPosition(local);
  if (tag) go->SetTag(tag);
  return go;
}

template <class T>
T* Trigger(GameObject& go) {
  T* c = go.AddComponent<T>();
  c->SetTrigger(true);
  return c;
}

// The board's shards on a grid over its face, kinematic until a strike frees them. The 3D
// boxes are axis-aligned in the world, where the turned board's width runs along z.
void BuildShards(GameObject& shattered, const BasketModel::Backboard& b) {
  auto* shatter = shattered.AddComponent<BackboardShatterController>();
  shatter->usePieceColliderOffset = true;
  // Needs counts of at least 1, which Validate ensures.
  float w = b.width / static_cast<float>(b.shardColumns);
  float h = b.height / static_cast<float>(b.shardRows);
  for (int row = 0; row < b.shardRows; ++row)
    for (int col = 0; col < b.shardColumns; ++col) {
      // Centres of the grid cells, measured from the board's middle. With width 2.4 and 4 columns
      // a cell is 0.6 wide, and the centres run from -0.9 to 0.9.
      Vector3 at{(static_cast<float>(col) + 0.5f) * w - b.width / 2,
                 (static_cast<float>(row) + 0.5f) * h - b.height / 2, 0};
      GameObject* shard = Child(shattered, "Shard", at, "Backboard");
      auto* body = shard->AddComponent<Rigidbody>();
      body->SetKinematic(true);
      shard->AddComponent<BoxCollider>()->SetSize({b.thickness, h, w});
      shatter->myPieces.push_back(body);
    }
}

void BuildSupport(GameObject& root, const BasketModel& m, float boardBackZ, float boardTopY) {
  GameObject* support = Child(root, "Support", {});
  // Behind the board means further negative: a back face at -1.13 and a distance of 0.6 put the
  // pole at -1.73.
  float poleZ = boardBackZ - m.support.distanceBehindBoard;
  const std::string& kind = m.support.kind;
  // A hanging basket has no pole, so it leaves before the part the other kinds share.
  if (kind == "Hanging") {
    Child(*support, "Chains", {0, boardTopY, boardBackZ});
    return;
  }
  Child(*support, "Pole", {0, 0, poleZ});
  if (kind == "WaterBase") Child(*support, "WaterBase", {0, 0, poleZ});
  // The arm sits at the board's top edge, halfway between board and pole.
  if (kind == "BendedPole") Child(*support, "PoleArm", {0, boardTopY, (boardBackZ + poleZ) / 2});
}
}  // namespace

std::string BasketTemplateBuilder::BasketTemplatePath(NetType type) {
  return std::string("Baskets/") + NetTypeName(type);
}

void BasketTemplateBuilder::RegisterBasketTemplates() {
  // A type missing from this list would have no template, so a new NetType must be added here as
  // well as in NetTypeName.
  for (NetType type :
       {NetType::Simple, NetType::WaterBase, NetType::Large, NetType::SimpleHanging, NetType::SimpleBendedPole}) {
    // The type is captured by value because the function outlives the loop. The model is loaded
    // inside it, at build time, so an edited data file takes effect with the next basket built.
    auto build = [type](GameObject& root) { Build(root, LoadBasketModel(type)); };
    Resources::RegisterTemplate(BasketTemplatePath(type),
                                std::make_shared<Template>(std::string("Basket") + NetTypeName(type), build));
  }
}

// Expects a validated model; the sizes and counts are used here without further checks.
void BasketTemplateBuilder::Build(GameObject& root, const BasketModel& m) {
  const auto& hoop = m.hoop;
  const auto& board = m.backboard;
  const auto& triggers = m.scoreTriggers;
  // With the defaults the face lies at -(0.7 + 0.07 + 0.2) = -0.97.
  const float boardFrontZ = -(hoop.radius + hoop.rimRadius + hoop.backboardGap);
  // The lower edge hangs below the rim and the centre is half a board higher: 6.4 - 0.35 + 0.95 =
  // 7.0.
  const float boardCentreY = hoop.height - board.bottomBelowRim + board.height / 2;
  const float boardCentreZ = boardFrontZ - board.thickness / 2;

  auto* net = root.AddComponent<NetController>();
  net->pushAwayForce = m.pushAway.force;
  net->topScoreTriggerOffset = triggers.topScoreTriggerOffset;
  net->bottomScroreTriggerOffset = triggers.bottomScroreTriggerOffset;
  root.AddComponent<AudioSource>();
  auto* sfx = root.AddComponent<NetSFXController>();

  // The rim pivots where it meets the board; its parts are placed from the hoop's centre.
  GameObject* rim = Child(root, "Rim", {0, hoop.height, boardFrontZ});
  // Leads from the pivot back to the hoop's centre, 0.97 forward by default. Parts under the rim
  // need it, or they would sit at the board's face.
  const Vector3 centre{0, 0, -boardFrontZ};
  auto* rimBody = rim->AddComponent<Rigidbody2D>();
  // Kinematic, so a hit does not push the rim away; its movement comes from the rotator.
  rimBody->SetBodyType(RigidbodyType2D::Kinematic);
  auto* rotator = rim->AddComponent<BasketPhysicsRotator>();
  auto* receiver = rim->AddComponent<BasketPhysicsReciever>();
  rotator->basketPhysicsReciever = receiver;
  receiver->mBasketPhysicsRotator = rotator;
  const auto& w = m.rimWobble;
  // Applied before the rotator clamps, so the magnitude limits below are in scaled units, not raw
  // impact speed.
  receiver->hitMagnitudeMod = w.hitMagnitudeMod;
  rotator->wobbleAmplitude = w.wobbleAmplitude;
  rotator->wobbleTimeMod = w.wobbleTimeMod;
  rotator->rotateFrequency = w.rotateFrequency;
  rotator->minMagnitude = receiver->minMagnitude = w.minMagnitude;
  rotator->maxMagnitude = receiver->maxMagnitude = w.maxMagnitude;
  rotator->maxWobbleTime = receiver->maxWobbleTime = w.maxWobbleTime;

  // Holds just the two rim circles, so the stuck-player fix can be given them without the net or
  // the score triggers.
  GameObject* anchor = Child(*rim, "RimAnchor", {});
  // In the 2D world the hoop is its cross-section: two small circles, by default 0.7 either side
  // of the centre, with an opening of 1.26 between them.
  for (auto [name, dz] : {std::pair{"RimFront", hoop.radius}, std::pair{"RimBack", -hoop.radius}})
    Child(*anchor, name, centre + Vector3{0, 0, dz}, "Net")
        ->AddComponent<CircleCollider2D>()
        ->SetRadius(hoop.rimRadius);
  net->hoopAnchor = Child(*rim, "HoopAnchor", centre + Vector3{0, 0, hoop.radius});

  GameObject* netObject = Child(*rim, "Net", centre, "Net");
  auto* cloth = netObject->AddComponent<ClothNet>();
  // The cloth's top radius is the hoop's own, so the net hangs from the rim's circle.
  cloth->SetShape(m.net.columns, m.net.rows, hoop.radius, m.net.bottomRadius, m.net.length);
  cloth->SetStiffness(m.net.stiffness);
  cloth->SetDamping(m.net.damping);
  net->netGraphic = netObject;

  auto scoreTrigger = [&](const char* name, float dy) {
    GameObject* go = Child(*rim, name, centre + Vector3{0, dy, 0}, "Net");
    // 2D sizes are given as seen on screen, where the basket's z runs across; the board and the
    // push area below follow the same rule.
    Trigger<BoxCollider2D>(*go)->SetSize({triggers.width, triggers.thickness});
    auto* t = go->AddComponent<NetTrigger>();
    t->netController = net;
    return t;
  };
  net->topScoreTrigger = scoreTrigger("TopScoreTrigger", triggers.topAboveRim);
  // The model stores a distance downwards, hence the minus. By default the triggers lie 0.15 above
  // and 0.75 below the rim, so a ball falling through meets the top one first.
  net->bottomScoreTrigger = scoreTrigger("BottomScoreTrigger", -triggers.bottomBelowRim);

  GameObject* stuck = Child(*rim, "StuckPlayerFix", centre);
  Trigger<CircleCollider2D>(*stuck)->SetRadius(m.stuckPlayerFix.radius);
  auto* fix = stuck->AddComponent<NetStuckPlayerFix>();
  fix->anchorColliderObject = anchor;
  fix->timeToDisable = m.stuckPlayerFix.timeToDisable;
  fix->timeToEnable = m.stuckPlayerFix.timeToEnable;

  GameObject* boardObject = Child(root, "Backboard", {0, boardCentreY, boardCentreZ});
  auto* backboard = boardObject->AddComponent<BackboardController>();
  backboard->netStrikeTresholdForBreakSFX = board.netStrikeTresholdForBreakSFX;
  backboard->minShatterRange = board.minShatterRange;
  backboard->maxShatterRange = board.maxShatterRange;
  backboard->minShatterForce = board.minShatterForce;
  backboard->netController = net;
  backboard->netSFXController = sfx;
  // The intact board and the shards are siblings under the controller's object, so either can be
  // switched without disabling the controller.
  GameObject* intact = Child(*boardObject, "BackboardIntact", {}, "Backboard");
  intact->AddComponent<BoxCollider2D>()->SetSize({board.thickness, board.height});
  backboard->backboardObject = intact;
  GameObject* shattered = Child(*boardObject, "BackboardShattered", {});
  // Must come before the lookup on the next line, because it adds the component being looked up.
  BuildShards(*shattered, board);
  backboard->shatteredEffect = shattered->GetComponent<BackboardShatterController>();
  // Hidden at the start, so the shards do not stand in the same place as the intact board.
  shattered->SetActive(false);
  net->backboardController = backboard;

  // Behind the board's face, from the floor up: a ball or a player on top of the board is in
  // it too.
  GameObject* push = Child(root, "PushAway", {0, m.pushAway.height / 2, boardFrontZ - m.pushAway.depth / 2});
  // Centred at half its height, the area starts at the floor: by default it covers y 0 to 10 and z
  // -0.97 to -3.47.
  Trigger<BoxCollider2D>(*push)->SetSize({m.pushAway.depth, m.pushAway.height});
  net->pushAway = push->AddComponent<AreaEffector2D>();

  // Measured from the root and not the rim, so the throw target and effect positions stay still
  // while the rim wobbles. The default target height is 6.4 + 0.2 = 6.6.
  const Vector3 hoopCentre{0, hoop.height, 0};
  net->throwTargetTransform = Child(root, "ThrowTarget", hoopCentre + Vector3{0, hoop.aimAboveRim, 0});
  net->dunkGroundCrackPos = Child(root, "DunkGroundCrackPos", {});
  net->dunkLightningPos = Child(root, "DunkLightningPos", hoopCentre);
  net->dunkNetAuraPos = Child(root, "DunkNetAuraPos", hoopCentre);
  net->dunkPointsPos = Child(root, "DunkPointsPos", hoopCentre + Vector3{0, PointsAboveHoop, 0});

  // The shards are 3D bodies, so they need a 3D floor of their own at the basket's foot.
  Child(root, "ShardFloor", {})->AddComponent<PlaneCollider>();
  // Passes the board's back face and top edge, -1.13 and 7.95 with the defaults.
  BuildSupport(root, m, boardCentreZ - board.thickness / 2, boardCentreY + board.height / 2);
  CourtArt::AttachBasketPictures(root, m);
  // The effector pushes nothing until the spawner gives the basket its side.
}

}  // namespace slamvik
