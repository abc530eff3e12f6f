#pragma once
// The device's identity and capability scores, and the quality on start: a first start (no
// stored quality) takes the lowest level and announces it; a later start puts the stored level
// back in force, so the quality a player chose holds from run to run. Found or made on first
// use and kept across scene loads.

#include <string>

#include "engine/core/event.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class CurrentDevice final : public SingleInstance<CurrentDevice, InstanceKind::Service> {
 public:
  struct SuggestedMinDeviceScoreForQualityMode {
    int minCpuScore = 0, minGpuScore = 0, minMemScore = 0, minOverallScore = 0;
  };
  using QualityLevelChangedEvent = Event<int>;

  // Authored; nothing reads them.
  SuggestedMinDeviceScoreForQualityMode Android_MediumQuality, Android_HighQuality, iOS_MediumQuality, iOS_HighQuality;
  bool setQualityLevelOnStart = true;
  int processorFrequency = 0;  // MHz
  static inline QualityLevelChangedEvent OnQualityLevelChanged;
  std::string deviceId;
  std::string deviceOS;
  int cpuScore = 0, gpuScore = 0, memScore = 0, overallScore = 0;

  static std::string InstanceObjectName() { return "(singleton) CurrentDevice"; }
  static constexpr const char* QualityKey = "QUALITY SETTINGS";

  void Awake() override;
  void Start() override;

  // Level 0 into force, announced; returns 0.
  int SetQualityLevel();
  bool CheckMinimumRequirements(const SuggestedMinDeviceScoreForQualityMode& minDeviceScores) const;

 private:
  void ReadScores();
};

}  // namespace slamvik
