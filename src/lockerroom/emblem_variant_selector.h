#pragma once
// A colour picker of an emblem's variants: one toggle a variant, stepping on with
// NextVariant. No locker-room screen places it; its toggles and variants are given by
// whoever does.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "src/profile/emblem.h"
#include "src/slamvik.h"

namespace engine::ui {
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace slamvik {

class EmblemVariantSelector final : public Component {
 public:
  using IntEvent = Event<int>;
  // NextVariant with no toggle or no variant at the index.
  static constexpr int NoVariant = -1;

  // Takes a new emblem (another short code) from its first toggle; lays the pickers out
  // again. Whether there are toggles to pick from.
  bool UpdateEmblem(const std::shared_ptr<Emblem>& newEmblem);
  void ToggleSelected(int variant, ui::Toggle* toggle);
  // The next toggle (the first after the last) turned on; its entry's Variant.
  int NextVariant();

  IntEvent OnColorToggled;
  std::vector<Color> colors;
  std::vector<Ref<GameObject>> ticks;
  std::shared_ptr<const Template> colorPickerPrefab;
  Ref<GameObject> colorPickerContainer;
  Ref<ui::ToggleGroup> toggleGroup;
  std::vector<Ref<ui::Toggle>> colorPickers;
  std::shared_ptr<Emblem> emblem;
  std::vector<std::shared_ptr<EmblemVariant>> emblemVariants;
  int toggleIndex = 0;
};

}  // namespace slamvik
