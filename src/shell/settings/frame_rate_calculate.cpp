#include "src/shell/settings/frame_rate_calculate.h"

#include "engine/core/time.h"
#include "engine/culture/number_format.h"

namespace slamvik {

void FrameRateCalculate::CheckTextFieldIsActive() {
  if (GameObject* readout = frameRateTextObj) readout->SetActive(displayFrameRate);
}

void FrameRateCalculate::Update() {
  if (!displayFrameRate) return;
  deltaTime += (Time::unscaledDeltaTime() - deltaTime) * Smoothing;
  if (ui::Text* text = frameRateText) text->SetText(Readout(deltaTime));
}

std::string FrameRateCalculate::Readout(float frameSeconds) {
  // The first frames start from 0: no rate to show yet, rather than a division by it.
  if (!(frameSeconds > 0)) return "Frame Rate: 00";
  return "Frame Rate: " + Culture::FormatNumber(1.0f / frameSeconds, "00");
}

}  // namespace slamvik
