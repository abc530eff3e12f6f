#pragma once
// The pictures of a court and its baskets: the court's backdrop and floor (the "Levels"
// sprites "<ShortCode>_Background" and "<ShortCode>_Floor") and each basket model's hoop,
// backboard and support ("Baskets": "<Model>_Hoop", "_Backboard", "_Support"). Missing
// sprites draw nothing (logged once per build), so a court without art still plays.
//
// Sorting layers, back to front: CourtBackground, CourtFloor, BasketBack, Default (players,
// ball), BasketFront (the hoop, in front of the ball).

#include <string_view>

#include "src/match/basket_model.h"
#include "src/slamvik.h"

namespace slamvik {

namespace CourtArt {
inline constexpr const char* BackgroundLayer = "CourtBackground";
inline constexpr const char* FloorLayer = "CourtFloor";
inline constexpr const char* BasketBackLayer = "BasketBack";
inline constexpr const char* BasketFrontLayer = "BasketFront";
// The object every floor picture hangs under.
inline constexpr const char* FloorArtName = "CourtFloorArt";

// The backdrop stands this far behind the court (world z), so it moves less than the court
// as the camera follows the play.
inline constexpr float BackdropDepth = 12;
// Height of one backdrop picture in world units; pictures repeat sideways, every other one
// mirrored so the edges meet.
inline constexpr float BackdropHeight = 24;
inline constexpr int BackdropTiles = 7;
// Above the backdrop its top row of sky carries on this high (world units), so a camera
// turned up after a zoom still sees sky.
inline constexpr float SkyHeight = 40;
// The floor picture's scale, and how deep the floor reaches below its top, world units: far
// enough that a camera turned down never sees under it.
inline constexpr float FloorScale = 3;
inline constexpr float FloorDepth = 40;

// Adds the four match layers around "Default" if they are missing (keeps existing ones).
void EnsureSortingLayers();
// Backdrop and floor of the court `shortCode` under `parent`; the floor picture's top edge lies
// on CourtFloorTop, and the floor is as wide as the solid floor.
void AttachCourtPictures(Transform& parent, std::string_view shortCode);
// The basket's pictures onto a basket built by BasketTemplateBuilder (names its parts by path),
// in three art sets under a BasketOutlookController (the court look shown, the Beach and
// Tutorial looks hidden). They are drawn for the left basket (court to the picture's right);
// the right basket's turn mirrors them.
void AttachBasketPictures(GameObject& basket, const BasketModel& model);
}  // namespace CourtArt

}  // namespace slamvik
