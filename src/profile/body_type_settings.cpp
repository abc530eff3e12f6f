/*
 * Moves and scales the parts of a character's rig to fit one body type. ApplyBodyType pairs each
 * placement group with its path or list of paths, and Place does the work for one part. That
 * pairing exists only in the calls below, so a new part needs its own call here.
 */
#include "src/profile/body_type_settings.h"

namespace slamvik {

namespace {
// As in the drawing, a zero scale leaves the part where the rig put it: content that leaves a
// group out must not flatten the part.
void Place(Transform& character, const std::string& path, float x, float y, float xScale, float yScale) {
  // One zero axis is enough to skip the whole placement, offset included: scales 1 and 0 leave the
  // part unmoved. Negative scales pass.
  if (xScale == 0 || yScale == 0) return;
  if (Transform* part = character.Find(path)) {
    // Overwrites the rig's values instead of adding to them, so applying the same body type twice
    // gives the same result. Depth is reset to 0 too.
    part->SetLocalPosition({x, y, 0});
    part->SetLocalScale({xScale, yScale, 1});
  }
}

// Gives the same placement to every path in the list; a missing part does not stop the rest.
void PlaceAll(Transform& character, const std::vector<std::string>& paths, float x, float y, float xScale,
              float yScale) {
  for (const auto& path : paths) Place(character, path, x, y, xScale, yScale);
}
}  // namespace

void BodyTypeSettings::ApplyBodyType(Transform* character) const {
  if (!character) return;
  Transform& c = *character;
  Place(c, headPath, HeadXOffset, HeadYOffset, HeadXScale, HeadYScale);
  Place(c, torsoPath, JerseyXOffset, JerseyYOffset, JerseyXScale, JerseyYScale);
  Place(c, leftShoulderPath, LeftShoulderXOffset, LeftShoulderYOffset, LeftShoulderXScale, LeftShoulderYScale);
  Place(c, rightShoulderPath, RightShoulderXOffset, RightShoulderYOffset, RightShoulderXScale, RightShoulderYScale);
  Place(c, overlayPath, JerseyOverlayXOffset, JerseyOverlayYOffset, JerseyOverlayXScale, JerseyOverlayYScale);
  Place(c, overlay2Path, JerseyOverlay2XOffset, JerseyOverlay2YOffset, JerseyOverlay2XScale, JerseyOverlay2YScale);
  Place(c, emblemPath, JerseyEmblemXOffset, JerseyEmblemYOffset, JerseyEmblemXScale, JerseyEmblemYScale);
  Place(c, numberPath, JerseyNumberXOffset, JerseyNumberYOffset, JerseyNumberXScale, JerseyNumberYScale);
  Place(c, badgePath, JerseyBadgeXOffset, JerseyBadgeYOffset, JerseyBadgeXScale, JerseyBadgeYScale);
  // The skin and both rings share one placement, which keeps them lined up.
  PlaceAll(c, armRingPaths, JerseyArmXOffset, JerseyArmYOffset, JerseyArmXScale, JerseyArmYScale);
  PlaceAll(c, neckRingPaths, JerseyNeckXOffset, JerseyNeckYOffset, JerseyNeckXScale, JerseyNeckYScale);
  Place(c, hoodPath, JerseyHoodXOffset, JerseyHoodYOffset, JerseyHoodXScale, JerseyHoodYScale);
  Place(c, necklinePath, JerseyNecklineXOffset, JerseyNecklineYOffset, JerseyNecklineXScale, JerseyNecklineYScale);
  Place(c, pelvisPath, PelvisXOffset, PelvisYOffset, PelvisXScale, PelvisYScale);
  Place(c, beltPath, BeltXOffset, BeltYOffset, BeltXScale, BeltYScale);
  Place(c, beltUpperPath, BeltUpperXOffset, BeltUpperYOffset, BeltUpperXScale, BeltUpperYScale);
  Place(c, beltLowerPath, BeltLowerXOffset, BeltLowerYOffset, BeltLowerXScale, BeltLowerYScale);
  PlaceAll(c, shortsPath, ShortsXOffset, ShortsYOffset, ShortsXScale, ShortsYScale);
  PlaceAll(c, shortsUpperPath, ShortsUpperXOffset, ShortsUpperYOffset, ShortsUpperXScale, ShortsUpperYScale);
  PlaceAll(c, shortsLowerPath, ShortsLowerXOffset, ShortsLowerYOffset, ShortsLowerXScale, ShortsLowerYScale);
  // This part hangs below the right leg's shorts, so the shorts' scale also acts on it.
  PlaceAll(c, shortsOverlayPath, ShortsOverlayXOffset, ShortsOverlayYOffset, ShortsOverlayXScale, ShortsOverlayYScale);
}

}  // namespace slamvik
