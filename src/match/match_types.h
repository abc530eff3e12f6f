#pragma once
// Small shared kinds of the match.

namespace slamvik {

// A side of the court; a basket carries the side that scores in it.
enum class InPlayTeam { Left = 0, Right = 1, None = 2 };

// Points a throw is worth from where a side's active player stood at the last throw.
enum class PlayerZoneForPoints { SinglePointsArea = 1, DoublePointsArea = 2, TriplePoinsArea = 3 };

// Kind of the next throw, copied by every motor.
enum class ShotType { Normal = 0, PerfectShot = 1, TutorialPerfectShot = 2, MiniGameShot = 3 };

}  // namespace slamvik
