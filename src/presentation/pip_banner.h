#pragma once
// The news banner over the picture-in-picture view: a "live" badge, a title and a ticker line
// drawn from fixed lists each time the display opens or closes the view.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/random_stream.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace engine::ui {
class Text;
}

namespace slamvik {

class PiPBanner final : public Component {
 public:
  static constexpr uint64_t RandomSalt = 0xBA22E2;
  // A title went live on an open view (the headless report prints it).
  static inline Event<const std::string&> OnLive;

  void PiPGoLive();

  Ref<GameObject> liveImg, newsBanner;
  Ref<ui::Text> bannerTitle, bannerDetail;
  float endValue = 0.3f, duraion = 0.3f;
  std::vector<std::string> pipTitleText{"3 Points",
                                        "Shot from Downtown!",
                                        "Great Shot",
                                        "Earned the 3 poins",
                                        "HE SAYS -BE CAREFUL",
                                        "Shot from no mans land!",
                                        "A long shot",
                                        "What a dunk",
                                        "Bucket getter",
                                        "He is dishing out dimes"};
  std::vector<std::string> pipDetailText{"New investment tour started for Slamvik Arena metaverse.",
                                         "Slamvik 2 awarded best game of the year.",
                                         "King saved his team again.",
                                         "Goat will participate new Crypto Arena opening.",
                                         "4 games cancelled on Friday night!",
                                         "Gamers tune in to Slamvik 2",
                                         "Discover your true potential in new Season",
                                         "Carry goes off for 5 matches"};

  static auto LayoutRefs() {
    return std::tuple{
        ui::LayoutRef{"liveImg", &PiPBanner::liveImg}, ui::LayoutRef{"newsBanner", &PiPBanner::newsBanner},
        ui::LayoutRef{"bannerTitle", &PiPBanner::bannerTitle}, ui::LayoutRef{"bannerDetail", &PiPBanner::bannerDetail}};
  }

 private:
  RandomStream random_{RandomSalt};
};

}  // namespace slamvik
