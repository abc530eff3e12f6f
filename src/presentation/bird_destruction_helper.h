#pragma once
// Squashes its bird when a ball, a head or a hand touches it at the bird's own depth, and
// gives what touched it a small push away. The touch is read from positions each frame: the
// bird is no physics body, so the dressing adds nothing to the match's physics world.

#include <string_view>
#include <tuple>

#include "engine/core/component.h"
#include "engine/json/json_record.h"
#include "engine/ui/layout_types.h"
#include "src/slamvik.h"

namespace slamvik {

class InGameBird;

class BirdDestructionHelper final : public Component {
 public:
  static constexpr std::string_view tags[] = {"Ball", "Head", "Left", "Right", "BallHand"};
  static constexpr float PushForce = 250;

  void Update() override;
  // A touch by `other`: squashes the bird and pushes `other`'s 2D body when it carries one
  // of the tags at the bird's depth.
  void OnTouch(GameObject& other);

  Ref<InGameBird> myBird;
  float minDestructionDistance = 0.5f;
  // How near (across the screen plane) counts as a touch: the bird's size.
  float touchRadius = 0.35f;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"minDestructionDistance", &BirdDestructionHelper::minDestructionDistance},
                      JsonField{"touchRadius", &BirdDestructionHelper::touchRadius}};
  }
  static auto LayoutRefs() { return std::tuple{ui::LayoutRef{"myBird", &BirdDestructionHelper::myBird}}; }
};

}  // namespace slamvik
