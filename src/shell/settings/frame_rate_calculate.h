#pragma once
// An optional frames-per-second readout: "Frame Rate: " and the rate from a smoothed frame
// time, at least two digits.

#include <string>
#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

class FrameRateCalculate final : public Component {
 public:
  Ref<GameObject> frameRateTextObj;
  Ref<ui::Text> frameRateText;
  bool displayFrameRate = true;
  float deltaTime = 0;  // seconds, smoothed

  // How much of each new frame time the smoothed one takes.
  static constexpr float Smoothing = 0.1f;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"displayFrameRate", &FrameRateCalculate::displayFrameRate}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"frameRateTextObj", &FrameRateCalculate::frameRateTextObj},
                      ui::LayoutRef{"frameRateText", &FrameRateCalculate::frameRateText}};
  }

  void Start() override { CheckTextFieldIsActive(); }
  void Update() override;
  void CheckTextFieldIsActive();

  // "Frame Rate: 60" for a 1/60 s frame time; a frame time of 0 or less reads "Frame Rate: 00".
  static std::string Readout(float frameSeconds);
};

}  // namespace slamvik
