/*
 * Declares the settings and running state of a crowd strip with two moods, normal and cheering.
 * Each mood has its own frames, ranges and frame index, while the timers and the resting scale are
 * shared. JsonFields exposes the frames, ranges and scale changes, but not the running state.
 */
#pragma once
// A whole row of crowd drawn as one sprite strip (the far stands): it steps through its
// frames and swells and shrinks in height, faster and further when cheering.

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/json/json_record.h"
#include "engine/render/sprite_renderer.h"
#include "src/presentation/crowd_model.h"
#include "src/slamvik.h"

namespace slamvik {

class SpriteCrowdRow final : public Component {
 public:
  void Start() override;
  void Update() override;

  // Update only reads this; setting it from outside switches the mood at the next update.
  CrowdGroup::CrowdState currentState = CrowdGroup::CrowdState::Normal;
  CrowdGroup::CrowdState prevState = CrowdGroup::CrowdState::Normal;
  std::vector<std::shared_ptr<Sprite>> normal, cheering;
  Vector2 normalFrameTimeRange{0.3f, 0.6f}, cheeringFrameTimeRange{0.1f, 0.25f};
  // Added to and taken from the resting scale: at height 1, normal runs from 0.99 to 1.01 and
  // cheering from 0.96 to 1.04.
  Vector3 normalScaleMod{0, 0.01f, 0}, cheeringScaleMod{0, 0.04f, 0};
  Vector2 normalScaleTimeRange{1, 2}, cheeringScaleTimeRange{0.3f, 0.6f};
  // Limits in seconds, redrawn from the ranges each time a timer passes the one in use.
  float nextNormalFrameTime = 0, nextNormalScaleTime = 0, nextCheeringFrameTime = 0, nextCheeringScaleTime = 0;
  int normalFrame = 0, cheeringFrame = 0;
  Vector3 initialScale{1, 1, 1};
  float frameTimer = 0, scaleTimer = 0;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"normal", &SpriteCrowdRow::normal},
                      JsonField{"cheering", &SpriteCrowdRow::cheering},
                      JsonField{"normalFrameTimeRange", &SpriteCrowdRow::normalFrameTimeRange},
                      JsonField{"cheeringFrameTimeRange", &SpriteCrowdRow::cheeringFrameTimeRange},
                      JsonField{"normalScaleMod", &SpriteCrowdRow::normalScaleMod},
                      JsonField{"cheeringScaleMod", &SpriteCrowdRow::cheeringScaleMod},
                      JsonField{"normalScaleTimeRange", &SpriteCrowdRow::normalScaleTimeRange},
                      JsonField{"cheeringScaleTimeRange", &SpriteCrowdRow::cheeringScaleTimeRange}};
  }

 private:
  SpriteRenderer* renderer_ = nullptr;
};

}  // namespace slamvik
