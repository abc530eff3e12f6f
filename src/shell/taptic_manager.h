#pragma once
// The global on/off switch of haptic pulses (the engine's Haptics flag), restored from the
// preference store when its scene starts: "ACTION HAPTICS SETTINGS" 1 is on, anything else
// or nothing is off. The newest copy is the instance and removes the older one's object.

#include <tuple>

#include "engine/ui/layout_types.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class TapticManager final : public SingleInstance<TapticManager> {
 public:
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"VibrationOnOff", &TapticManager::VibrationOnOff}}; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Flips the switch and stores it: through the quality controller when there is one, else
  // directly, so the choice is never lost.
  void VibrationOnOff();
};

}  // namespace slamvik
