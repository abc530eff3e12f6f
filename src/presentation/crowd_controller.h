#pragma once
// The crowd of a match scene: its six sound sources (ambience, incidents and the four
// reactions), the reactions to the match's moments, and the state it tells every crowd
// block. Ambience fades in and out in a cycle for the life of the scene; a reaction fades
// the other crowd sounds out, plays for about its length and brings the ambience back.
// Every draw comes from DecorRandom, so the crowd never changes what a seeded match does.

#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/json/json_record.h"
#include "engine/ui/layout_types.h"
#include "src/presentation/crowd_model.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

class SpriteCrowdController;

class CrowdController final : public SingleInstance<CrowdController> {
 public:
  enum class CrowdReaction { None = 0, Cheers = 1, Boos = 2, Applause = 3, Laughter = 4 };
  static const char* ReactionName(CrowdReaction reaction);
  // Every reaction but the ambience's return (None), as it starts: the headless report.
  static inline Event<CrowdReaction> OnReacted;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void React(CrowdReaction reaction, float reactLength, float fadeInTime, float maxVolume);
  void ChangeCrowdState(CrowdGroup::CrowdState state);
  void AssignCrowdBlocks();
  void SetupCallbacks();

  // Match handlers.
  void OnStart();
  void OnDunk(bool isDunk, int);
  void OnTackle();
  void OnDribbling();
  void OnDefending();

  std::shared_ptr<const CrowdModel> crowdModel;
  std::string crowdModelPath = "Data/Crowd/CrowdModel";
  std::vector<SpriteCrowdController*> crowdBlocks;
  bool soundActive = true;
  bool useUniqueCrowd = true;
  int crowdFillPercentage = 100;
  bool useRandomCrowdFill = true;
  float minTimeBetweenIncidents = 4, maxTimeBetweenIncidents = 12;
  Ref<AudioSource> ambience, incidents, cheers, boos, applause, laughter;
  std::map<const CrowdGroup*, int> crowdGroupInstanceCounts;
  float incidentTimer = 0, incidentActionTime = 0;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"crowdModel", &CrowdController::crowdModelPath},
                      JsonField{"soundActive", &CrowdController::soundActive},
                      JsonField{"useUniqueCrowd", &CrowdController::useUniqueCrowd},
                      JsonField{"crowdFillPercentage", &CrowdController::crowdFillPercentage},
                      JsonField{"useRandomCrowdFill", &CrowdController::useRandomCrowdFill},
                      JsonField{"minTimeBetweenIncidents", &CrowdController::minTimeBetweenIncidents},
                      JsonField{"maxTimeBetweenIncidents", &CrowdController::maxTimeBetweenIncidents}};
  }
  static auto LayoutRefs() {
    return std::tuple{
        ui::LayoutRef{"ambience", &CrowdController::ambience}, ui::LayoutRef{"incidents", &CrowdController::incidents},
        ui::LayoutRef{"cheers", &CrowdController::cheers},     ui::LayoutRef{"boos", &CrowdController::boos},
        ui::LayoutRef{"applause", &CrowdController::applause}, ui::LayoutRef{"laughter", &CrowdController::laughter}};
  }

 private:
  // A clip drawn from 0 to count − 2 (the last of two or more is never drawn).
  static std::shared_ptr<AudioClip> PickClip(const std::vector<std::shared_ptr<AudioClip>>& clips);
  void Audio_FadeInAudio(AudioSource* source, std::shared_ptr<AudioClip> clip, float clipLength, float fadeInTime,
                         float maxVolume);
  void Audio_FadeOutAllCrowd(float fadeOutTime, AudioSource* exception);
  static void Audio_FadeOut(AudioSource* source, float fadeOutTime, AudioSource* exception);
};

}  // namespace slamvik
