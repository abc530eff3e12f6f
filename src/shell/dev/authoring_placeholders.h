#pragma once
// Components the authored scenes still carry that do nothing of their own while the game runs:
// a value setter for item lists, a few empty test holders, the log view of a test screen and a
// spinning test object.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "src/profile/item.h"
#include "src/slamvik.h"

namespace slamvik {

class TempItemValueSetter final : public Component {
 public:
  std::vector<std::shared_ptr<Item>> items;
  void SetValue() {}
};
class ModelIdSetter final : public Component {};
class TestColision final : public Component {};
class TestTagGenerator final : public Component {};
namespace DebugExtensions {
class Debug final {};
}  // namespace DebugExtensions
class UIState final : public Component {
 public:
  Ref<ui::ScrollRect> logScroller;
};
class RotateObjectTest final : public Component {
 public:
  Transform* cachedTransform = nullptr;  // its own object's
  float rotateSpeed = 5;                 // degrees a second
  void Awake() override { cachedTransform = &transform(); }
  void Update() override;
};

}  // namespace slamvik
