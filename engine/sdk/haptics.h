#pragma once
// Haptic pulses. The device has no motor to drive, so pulses are only recorded; with the
// global switch off a pulse does nothing at all.

#include <vector>

#include "engine/sdk/sdk_stand_in.h"

namespace engine {

enum class HapticPulse { Heavy, Medium, Success, Warning };

class Haptics final : public SdkStandIn {
 public:
  static Haptics& Current() { return Of<Haptics>(); }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  void Pulse(HapticPulse pulse);
  // The pulses given while enabled, in order.
  const std::vector<HapticPulse>& pulses() const { return pulses_; }

 private:
  bool enabled_ = true;
  std::vector<HapticPulse> pulses_;
};

}  // namespace engine
