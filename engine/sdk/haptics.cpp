/*
 * Records each pulse given while the switch is on, as a named call and in an ordered list.
 */
#include "engine/sdk/haptics.h"

namespace engine {

void Haptics::SetEnabled(bool on) {
  enabled_ = on;
  Record("SetEnabled", on ? "on" : "off");
}

void Haptics::Pulse(HapticPulse pulse) {
  if (!enabled_) return;
  // Indexed by the enum's value, so the order must match HapticPulse.
  static const char* names[] = {"Heavy", "Medium", "Success", "Warning"};
  Record("Pulse", names[static_cast<int>(pulse)]);
  pulses_.push_back(pulse);
}

}  // namespace engine
