/*
 * Rates the device's hardware and settles the quality level at start. Awake takes the scores, then
 * claims the single instance; Start later applies the stored level or, when none is stored and the
 * switch is on, level 0. CheckMinimumRequirements compares the scores taken in Awake, so before
 * that it sees zeros.
 */
#include "src/shell/current_device.h"

#include "engine/device/device_info.h"
#include "engine/device/quality_settings.h"
#include "engine/storage/preference_store.h"

namespace slamvik {

void CurrentDevice::Awake() {
  // Every copy reads the scores, the one that removes itself too.
  ReadScores();
  ClaimInstance();
}

void CurrentDevice::ReadScores() {
  deviceId = Device::uniqueIdentifier();
  deviceOS = Device::operatingSystem();
  processorFrequency = Device::processorFrequencyMHz();
  cpuScore = processorFrequency * Device::processorCount();
  const Device::GraphicsFigures& graphics = Device::graphics();
  // With 4000 MB, shader level 50 and multi-threading this is (4000 + 50) * 2 = 8100.
  gpuScore = (graphics.memoryMB + graphics.shaderLevel) * (graphics.multiThreaded ? 2 : 1);
  memScore = Device::systemMemoryMB();
  overallScore = (memScore + cpuScore + gpuScore) / 3;
}

void CurrentDevice::Start() {
  if (!Preferences::HasKey(QualityKey)) {
    if (setQualityLevelOnStart) SetQualityLevel();
    return;
  }
  QualitySettings::SetLevel(Preferences::GetInt(QualityKey));
}

int CurrentDevice::SetQualityLevel() {
  QualitySettings::SetLevel(0);
  OnQualityLevelChanged.Raise(0);
  return 0;
}

// A score equal to its minimum passes, and one score below its minimum fails the whole check.
bool CurrentDevice::CheckMinimumRequirements(const SuggestedMinDeviceScoreForQualityMode& m) const {
  return cpuScore >= m.minCpuScore && gpuScore >= m.minGpuScore && memScore >= m.minMemScore &&
         overallScore >= m.minOverallScore;
}

}  // namespace slamvik
