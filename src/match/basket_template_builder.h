#pragma once
// The basket templates, one per NetType, registered under BasketTemplatePath for the basket
// spawner. A basket is built in its own frame: y up from its foot on the court floor, the hoop
// centred on x = z = 0 and the court towards +z, so the spawner turns it about the vertical
// (-90 degrees for the right basket, +90 for the left) to face the court and then calls
// NetController::SetFacingDirection with its side. Only the 3D turn places the parts; the 2D
// shapes are all symmetric, so they read the same for either basket.
//
//   <root>                 NetController, NetSFXController (+ AudioSource)
//     Rim                  kinematic Rigidbody2D (the basket's body a dunker hangs on),
//                          BasketPhysicsRotator, BasketPhysicsReciever; pivots at the board
//       RimAnchor          the hoop's solid part, switched by the stuck-player fix
//         RimFront, RimBack    CircleCollider2D, tag "Net"
//       HoopAnchor         front of the rim (camera and dunk anchor)
//       Net                ClothNet round the rim, tag "Net"
//       TopScoreTrigger, BottomScoreTrigger   trigger boxes with NetTrigger, tag "Net"
//       StuckPlayerFix     trigger circle with NetStuckPlayerFix
//     Backboard            BackboardController
//       BackboardIntact    BoxCollider2D, tag "Backboard"
//       BackboardShattered (inactive) BackboardShatterController with the Shard point bodies
//     PushAway             trigger box behind the board with the AreaEffector2D
//     ThrowTarget, DunkGroundCrackPos, DunkLightningPos, DunkNetAuraPos, DunkPointsPos
//     ShardFloor           PlaneCollider at the foot, for the shards
//     Support              placement objects for the art of the model's support
//   and the pictures (CourtArt): Rim/HoopPicture, BackboardIntact/BackboardPicture,
//   SupportPicture

#include <string>

#include "engine/core/game_object.h"
#include "src/match/basket_model.h"
#include "src/profile/level.h"
#include "src/slamvik.h"

namespace slamvik {

class BasketTemplateBuilder final {
 public:
  // "Baskets/<NetTypeName>".
  static std::string BasketTemplatePath(NetType type);
  // Registers the template of every NetType; each build reads its model's content file.
  static void RegisterBasketTemplates();
  // Builds one basket onto `root` (normally called by the templates).
  static void Build(GameObject& root, const BasketModel& model);
};

}  // namespace slamvik
