#pragma once
// One block of crowd seats: hides a share of them by the crowd's fill, seats the unique
// spectators, gives every other seat a group unlike its neighbour's within each group's
// limit over the whole scene, and animates the frames and a slight bob of the block.

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/json/json_record.h"
#include "src/presentation/crowd_model.h"
#include "src/presentation/crowd_renderer.h"
#include "src/slamvik.h"

namespace slamvik {

class CrowdController;

class SpriteCrowdController final : public Component {
 public:
  void Start() override;
  void Update() override;

  void SetCrowdFill();
  void DrawUniqueCrowd();
  void DrawBlock();
  // Returns the chosen group's index in this block's list, or -1 when no group is left (the
  // seat is hidden). With the no-repeat rule and one group left, that group may repeat.
  int AssignGroupToRenderer(int prevRowGroupIndex, CrowdRenderer& crowdRenderer);
  static void AssignCrowdGraphics(CrowdRenderer& crowdRenderer, const CrowdGroup& group);

  std::shared_ptr<const CrowdModel> crowdModel;  // the controller's when empty
  int fillPercentage = 100;
  bool drawOnStart = true;
  bool preventInlineRepeats = true;
  CrowdGroup::CrowdState currentState = CrowdGroup::CrowdState::Normal;
  CrowdGroup::CrowdState prevState = CrowdGroup::CrowdState::Normal;
  bool active = true;
  Vector2 normalFrameTimeRange{0.2f, 0.5f}, cheeringFrameTimeRange{0.08f, 0.2f};
  float normalScaleMod = 0.01f, cheeringScaleMod = 0.01f;
  float normalScaleSpeed = 2, cheeringScaleSpeed = 2;

  std::vector<std::shared_ptr<const CrowdGroup>> crowdGroups, uniqueGroups;
  float nextNormalFrameTime = 0, nextCheeringFrameTime = 0;
  float frameTimer = 0;
  Vector3 initialScale{1, 1, 1};
  std::vector<CrowdRenderer*> crowdRenderers;
  float sineTimer = 0;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"fillPercentage", &SpriteCrowdController::fillPercentage},
                      JsonField{"drawOnStart", &SpriteCrowdController::drawOnStart},
                      JsonField{"preventInlineRepeats", &SpriteCrowdController::preventInlineRepeats},
                      JsonField{"active", &SpriteCrowdController::active},
                      JsonField{"normalScaleMod", &SpriteCrowdController::normalScaleMod},
                      JsonField{"cheeringScaleMod", &SpriteCrowdController::cheeringScaleMod},
                      JsonField{"normalScaleSpeed", &SpriteCrowdController::normalScaleSpeed},
                      JsonField{"cheeringScaleSpeed", &SpriteCrowdController::cheeringScaleSpeed}};
  }

 private:
  void NextFrame();
};

}  // namespace slamvik
