#pragma once
// The state of a match. The controller enters only WaitingToStart, Playing and Ended; Idle is
// the value before the first count-in.

namespace slamvik {

enum class GameState { Idle = 0, WaitingToStart = 1, Playing = 2, WaitingToReset = 3, WaitingToEnd = 4, Ended = 5 };

const char* GameStateName(GameState state);

}  // namespace slamvik
