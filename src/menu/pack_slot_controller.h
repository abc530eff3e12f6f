#pragma once
// One pack slot, on the main menu or inside the pack's detail popup: the pack's art and glow,
// "UNLOCKING" with the hours and minutes left once its timer runs (refreshed every minute of
// real time), "READY!" once it has run out. A tap opens the pack's detail popup; a tap on an
// empty slot shows a hint for a moment. An empty menu slot hides itself. Layout
// content/UI/Menu/PackSlot.

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "src/slamvik.h"

namespace slamvik {

class UserChest;

class PackSlotController final : public Component {
 public:
  static constexpr auto JsonFields() {
    using P = PackSlotController;
    return std::tuple{JsonField{"orange", &P::orange}, JsonField{"green", &P::green},
                      JsonField{"particleMaterials", &P::particleMaterials},
                      JsonField{"switchOffOnNull", &P::switchOffOnNull}};
  }
  static auto LayoutRefs() {
    using P = PackSlotController;
    using ui::LayoutRef;
    return std::tuple{LayoutRef{"packSlotText", &P::packSlotText},
                      LayoutRef{"packButton", &P::packButton},
                      LayoutRef{"hint", &P::hint},
                      LayoutRef{"packImage", &P::packImage},
                      LayoutRef{"packLabelImage", &P::packLabelImage},
                      LayoutRef{"packSlotImage", &P::packSlotImage},
                      LayoutRef{"label", &P::label},
                      LayoutRef{"statusLabel", &P::statusLabel},
                      LayoutRef{"particleEffect", &P::particleEffect}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"PackButtonPressed", &PackSlotController::PackButtonPressed}};
  }
  static constexpr const char* EmptySprite = "Baller";
  static constexpr float CountdownSeconds = 60;  // real time between two refreshes
  static constexpr float EmptyAlpha = 0.3f;
  static constexpr float HintGrowSeconds = 0.5f, HintShownSeconds = 2, HintShrinkSeconds = 1.5f;

  void OnEnable() override;

  // Shows that pack (none: an empty slot).
  void Draw(std::shared_ptr<UserChest> chest);
  void PackButtonPressed();

  std::shared_ptr<UserChest> userChest;
  DateTime unlockTime;
  Ref<GameObject> packSlotText, packButton, particleEffect;
  Ref<ui::RectTransform> hint;
  Ref<ui::Image> packImage, packLabelImage, packSlotImage;
  Ref<ui::Text> label, statusLabel;
  Color orange{1, 0.6f, 0.1f}, green{0.3f, 0.9f, 0.3f};
  std::vector<Color> particleMaterials;  // the glow's tint by rarity (index rarity - 1)
  bool switchOffOnNull = true;

 private:
  Routine Countdown();
  void ShowTimeLeft();
  void RestartCountdown();
  RoutineHandle countdown_;
};

}  // namespace slamvik
