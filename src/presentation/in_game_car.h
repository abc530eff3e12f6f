/*
 * Holds the settings of one passing vehicle and animates its body; whatever sends the car out
 * reads the timing, shake and trailer values, enables the object for a pass, and calls DisableMe
 * once it has crossed.
 */
#pragma once
// One vehicle that passes behind a court: how long it takes to cross, whether it shakes the
// camera or may tow the trailer, and its body's bounce as it drives.

#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/json/json_record.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class InGameCar final : public Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void DisableMe();
  void BounceBody();
  void SpinWheels();

  // Seconds for one crossing, drawn between the two, so a shorter time means a faster car.
  float timeToCompleteMin = 0.8f, timeToCompleteMax = 2;
  bool useScreenShake = false;
  float screenShakeIntensity = 0.05f;
  // Percent, drawn anew for each pass: 20 tows the trailer about one pass in five.
  int chanceToHaveTrailer = 20;
  Ref<GameObject> vehicleBody, trailerPosition, extraDetail;
  std::vector<Ref<GameObject>> wheelTransforms;
  float bounceYAmount = 0.5f, bounceSpeed = 30;
  // _bounce is this pass's draw from 0 to bounceYAmount; _startY must be taken before the first
  // bounce moves the body.
  float _startY = 0, _curBodyY = 0, _sineTimer = 0, _bounce = 0;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"timeToCompleteMin", &InGameCar::timeToCompleteMin},
                      JsonField{"timeToCompleteMax", &InGameCar::timeToCompleteMax},
                      JsonField{"useScreenShake", &InGameCar::useScreenShake},
                      JsonField{"screenShakeIntensity", &InGameCar::screenShakeIntensity},
                      JsonField{"chanceToHaveTrailer", &InGameCar::chanceToHaveTrailer},
                      JsonField{"bounceYAmount", &InGameCar::bounceYAmount},
                      JsonField{"bounceSpeed", &InGameCar::bounceSpeed}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"vehicleBody", &InGameCar::vehicleBody},
                      ui::LayoutRef{"trailerPosition", &InGameCar::trailerPosition},
                      ui::LayoutRef{"extraDetail", &InGameCar::extraDetail},
                      ui::LayoutRef{"wheelTransforms", &InGameCar::wheelTransforms}};
  }
};

}  // namespace slamvik
