#pragma once
// The development scene "WidgetGallery" (layout UI/Debug/WidgetGallery): a tab bar with a
// page per family of widgets, each widget beside buttons that drive it. Registered only by
// development builds.

#include <tuple>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_types.h"
#include "engine/ui/text.h"
#include "src/shell/ui/carousels.h"
#include "src/shell/ui/magnetic_particle_controller.h"
#include "src/shell/ui/wait_for_server.h"
#include "src/slamvik.h"

namespace slamvik {

inline constexpr const char* WidgetGallerySceneName = "WidgetGallery";
inline constexpr const char* WidgetGalleryLayout = "UI/Debug/WidgetGallery";
inline constexpr const char* WaitForServerLayout = WaitForServer::LayoutPath;

// A carousel of the gallery's cards that names the card in focus.
class GalleryCarousel final : public MinimalScrollViewController {
 public:
  Ref<ui::Text> focusLabel;

  // What a layout file may set and call.
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"ContentWidth", &GalleryCarousel::ContentWidth},
                      JsonField{"startoffset", &GalleryCarousel::startoffset},
                      JsonField{"LargeScale", &GalleryCarousel::LargeScale},
                      JsonField{"ScaleMultiplyer", &GalleryCarousel::ScaleMultiplyer},
                      JsonField{"snapInH", &GalleryCarousel::snapInH},
                      JsonField{"snapInV", &GalleryCarousel::snapInV}};
  }
  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"scrollRect", &GalleryCarousel::scrollRect},
                      ui::LayoutRef{"ItemNumber", &GalleryCarousel::ItemNumber},
                      ui::LayoutRef{"focusLabel", &GalleryCarousel::focusLabel}};
  }
  static auto LayoutCalls() { return std::tuple{ui::LayoutCall{"GoTo", &GalleryCarousel::GoTo}}; }

  void AssignContent() override;
  void onFocusChanged(int itemIndex) override;
  void onItemSelected() override {}
  // Brings an item into focus.
  void GoTo(int item);
};

// What the gallery's buttons need beyond the widgets' own calls: the persistent server wait,
// the counter a burst fills, the shake reached through its static instance, a recount.
class WidgetGalleryController final : public Component {
 public:
  Ref<MagneticParticleController> magnet;
  Ref<ui::Text> coinsLabel;
  Ref<GameObject> countUp;
  int coins = 0;

  static auto LayoutRefs() {
    return std::tuple{ui::LayoutRef{"magnet", &WidgetGalleryController::magnet},
                      ui::LayoutRef{"coinsLabel", &WidgetGalleryController::coinsLabel},
                      ui::LayoutRef{"countUp", &WidgetGalleryController::countUp}};
  }
  static auto LayoutCalls() {
    return std::tuple{ui::LayoutCall{"ServerWait", &WidgetGalleryController::ServerWait},
                      ui::LayoutCall{"Shake", &WidgetGalleryController::Shake},
                      ui::LayoutCall{"Recount", &WidgetGalleryController::Recount}};
  }

  void Awake() override;
  void ServerWait();
  void Shake();
  void Recount();
};

// Registers the scene "WidgetGallery" (no build index).
void RegisterWidgetGalleryScene();

}  // namespace slamvik
