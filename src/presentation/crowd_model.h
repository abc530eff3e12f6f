#pragma once
// What a court's crowd is made of, authored in "content/Data/Crowd/<Model>.json": the kinds
// of spectator (their frames for sitting and cheering, how fast those play, how many seats
// of the whole scene may show one) and the crowd's sound clips. Sprites are "Sheet#Sprite",
// clips are clip names.

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/json/json_record.h"
#include "engine/render/sprite.h"
#include "src/slamvik.h"

namespace slamvik {

struct CrowdGroup {
  enum class CrowdState { Normal = 0, Cheering = 1 };

  std::string name;
  std::vector<std::shared_ptr<Sprite>> normal, cheering;
  float normalFrameTime = 0.3f, cheeringFrameTime = 0.15f;
  int maxInstances = 0;  // 0 or less: no limit
};

struct CrowdModel {
  std::vector<std::shared_ptr<const CrowdGroup>> crowdGroups, uniqueGroups;
  std::vector<std::shared_ptr<AudioClip>> ambience, incidents, cheers, boos, applause, laughter;
};

// The model at a content path ("Data/Crowd/CrowdModel"), read once and shared. A missing
// sprite or clip is left out with a logged error; a missing or broken file gives nothing.
std::shared_ptr<const CrowdModel> LoadCrowdModel(std::string_view path);
// The model from its JSON text (tests, tools); `origin` names it in errors.
std::shared_ptr<const CrowdModel> CrowdModelFromJson(std::string_view text, std::string_view origin);

}  // namespace slamvik
