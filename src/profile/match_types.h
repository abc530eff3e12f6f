#pragma once
// Small shared kinds of the match, kept with the profile, whose records and settings carry them.

namespace slamvik {

// A side of the court; a basket carries the side that scores in it.
enum class InPlayTeam { Left = 0, Right = 1, None = 2 };

// Points a throw is worth from where a side's active player stood at the last throw.
enum class PlayerZoneForPoints { SinglePointsArea = 1, DoublePointsArea = 2, TriplePoinsArea = 3 };

// Kind of the next throw, copied by every motor.
enum class ShotType { Normal = 0, PerfectShot = 1, TutorialPerfectShot = 2, MiniGameShot = 3 };

// How a release is jittered; NormalNonManipulated is never produced.
enum class ShotDeviation {
  ShortRandomized = 0,
  NormalRandomized = 1,
  LongRandomized = 2,
  NoDeviation = 3,
  NormalNonManipulated = 4
};

// A thrower's region by its distance to the basket it attacks. The three kinds share their
// values: the motor's own, the user control's and the computer control's.
enum class DistanceToNet { FarToNet = 0, Center = 1, CloseToNet = 2 };
enum class PlayerDistanceToNet { FarToNet = 0, Center = 1, CloseToNet = 2 };
enum class AIDistanceToNet { FarToNet = 0, Center = 1, CloseToNet = 2 };

// How often a computer player shoots; the game-data holder keeps the opponents' style for the run.
enum class AIPlayStyle { NeverShooter = 0, RareShooter = 1, NormalShooter = 2, OftenShooter = 3, AlwaysShooter = 4 };

template <class From>
constexpr DistanceToNet ToDistanceToNet(From d) {
  return static_cast<DistanceToNet>(static_cast<int>(d));
}

const char* ShotDeviationName(ShotDeviation deviation);
const char* DistanceToNetName(DistanceToNet distance);

// The court's distances shrink with fewer players per side: the region and three-point
// bounds are divided by this (1.0, 0.85, 0.7 for one, two, three players per team).
float CourtRegionScale(int playersPerTeam);
// The region of a thrower `d` units from the basket it attacks, the bounds divided by `scale`.
// A distance exactly on a bound keeps `previous`.
DistanceToNet ClassifyDistanceToNet(float d, float closeBound, float farBound, float scale, DistanceToNet previous);

}  // namespace slamvik
