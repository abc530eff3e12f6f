/*
 * Maps a match state to fixed text, for example GameState::Playing to "Playing".
 */
#include "src/match/game_state.h"

namespace slamvik {

const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::Idle:
      return "Idle";
    case GameState::WaitingToStart:
      return "WaitingToStart";
    case GameState::Playing:
      return "Playing";
    case GameState::WaitingToReset:
      return "WaitingToReset";
    case GameState::WaitingToEnd:
      return "WaitingToEnd";
    case GameState::Ended:
      return "Ended";
  }
  // Reached only by a value outside the enumerators, such as an integer 7 cast to GameState.
  return "Unknown";
}

}  // namespace slamvik
