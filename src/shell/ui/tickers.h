#pragma once
// Tickers: a news banner that scrolls one text forever behind a copy of itself, and a
// banner that fires random messages across the screen. Game time.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/shell/single_instance.h"
#include "src/slamvik.h"

namespace slamvik {

// One per scene (NewsBannerTextScroller::Current()). A label of width 0 stays where it is (there is nothing to wrap
// round).
class NewsBannerTextScroller final : public SingleInstance<NewsBannerTextScroller> {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"scrollSpeed", &NewsBannerTextScroller::scrollSpeed},
                      JsonField{"roundSprites", &NewsBannerTextScroller::roundSprites}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"text", &NewsBannerTextScroller::text},
                      ui::LayoutRef{"slanteRightImg", &NewsBannerTextScroller::slanteRightImg}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"BannerTextScroll", &NewsBannerTextScroller::BannerTextScroll},
                      ui::LayoutCall{"ChangeSlanteImg", &NewsBannerTextScroller::ChangeSlanteImg},
                      ui::LayoutCall{"StartScrolling", &NewsBannerTextScroller::StartScrolling}};
  }
  static constexpr float SpeedScale = 20;  // scrollSpeed 10 moves 200 units per second

  Ref<ui::Text> text;
  float scrollSpeed = 10;
  Ref<ui::Text> cloneText;
  Ref<ui::RectTransform> textRectTransform;
  std::string sourceText, tempText;  // not used
  Ref<ui::Image> slanteRightImg;
  std::vector<std::shared_ptr<const Sprite>> roundSprites;

  void Awake() override;
  void GetReferences();
  void StartScrolling();
  void BannerTextScroll(bool isScrolling);
  // Rounds 0 to 2 show their own entry; 3 and above, and below 0, the first.
  void ChangeSlanteImg(int round);

 private:
  Routine ScrollRoutine();
  RoutineHandle scrolling_;
};

// Fires a random message, in upper case, from where the banner stands every `fireDelay`
// seconds, each to the next text in turn; without messages it fires none (logged once).
class FireScrollBanner final : public Component {
 public:
  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"msg", &FireScrollBanner::msg}, JsonField{"scrollSpd", &FireScrollBanner::scrollSpd},
                      JsonField{"fireDelay", &FireScrollBanner::fireDelay}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"bannerTxts", &FireScrollBanner::bannerTxts}}; }
  static constexpr Vector3 ParkedAt{-100, -100, 0};
  std::vector<Ref<TextMesh>> bannerTxts;
  std::vector<std::string> msg;
  float resetPosX = 0;  // not used
  float scrollSpd = 1;  // units per second
  float fireDelay = 1;  // seconds
  int currentCount = 0;
  Vector3 oriPos;

  void Start() override;
  void Update() override;

 private:
  Routine FireRoutine();
};

}  // namespace slamvik
