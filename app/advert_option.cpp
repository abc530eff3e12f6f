#include "app/advert_option.h"

#include "engine/sdk/reward_ads.h"

namespace slamvik {

bool IsAdvertsOption(const std::string& value) {
  return value == "complete" || value == "skip" || value == "fail" || value == "none";
}

// Unrecognised text falls through to Completed, so check it with IsAdvertsOption first.
void ApplyAdvertsOption(const std::string& value) {
  engine::RewardAds& ads = engine::RewardAds::Current();
  if (value == "skip")
    ads.SetOutcome(engine::AdOutcome::Skipped);
  else if (value == "fail")
    ads.SetOutcome(engine::AdOutcome::Failed);
  else if (value == "none")
    ads.SetLoadSucceeds(false);
  else
    ads.SetOutcome(engine::AdOutcome::Completed);
}

}  // namespace slamvik
