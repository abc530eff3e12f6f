#include "src/match/player_motor.h"

namespace slamvik {

// The placement rule belongs to the motor's own court geometry, which arrives with the motor.
void PlayerMotor::SetRandomPositionAfterAppLoseFocus() {}

}  // namespace slamvik
