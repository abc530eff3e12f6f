/*
 * Turns shot deviations and court regions into text and sorts a thrower's distance into a region,
 * using bounds scaled by team size.
 */
#include "src/profile/match_types.h"

namespace slamvik {

const char* ShotDeviationName(ShotDeviation deviation) {
  switch (deviation) {
    case ShotDeviation::ShortRandomized:
      return "ShortRandomized";
    case ShotDeviation::NormalRandomized:
      return "NormalRandomized";
    case ShotDeviation::LongRandomized:
      return "LongRandomized";
    case ShotDeviation::NoDeviation:
      return "NoDeviation";
    case ShotDeviation::NormalNonManipulated:
      return "NormalNonManipulated";
  }
  // Reached only by a value outside the enum, such as one cast from a bad number.
  return "Unknown";
}

const char* DistanceToNetName(DistanceToNet distance) {
  switch (distance) {
    case DistanceToNet::FarToNet:
      return "FarToNet";
    case DistanceToNet::Center:
      return "Center";
    case DistanceToNet::CloseToNet:
      return "CloseToNet";
  }
  return "Unknown";
}

float CourtRegionScale(int playersPerTeam) { return static_cast<float>(3 - playersPerTeam) * 0.15f + 0.7f; }

// With bounds 7 and 14 and scale 0.7 the limits are about 10 and 20, so 12 is Center. Keeping the
// previous region on a bound avoids a switch there.
DistanceToNet ClassifyDistanceToNet(float d, float closeBound, float farBound, float scale, DistanceToNet previous) {
  float close = closeBound / scale, far = farBound / scale;
  if (d < close) return DistanceToNet::CloseToNet;
  if (close < d && d < far) return DistanceToNet::Center;
  if (d > far) return DistanceToNet::FarToNet;
  return previous;
}

}  // namespace slamvik
